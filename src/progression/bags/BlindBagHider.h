/// Shows or hides the counter on the blind-bag button.
#pragma once

#include "engine/scene/Component.h"

class BlindBagHider : public engine::Component {
public:
    static void Describe(engine::Type<BlindBagHider>& type);

    void DisplayCounter(bool onOff);

private:
    std::vector<engine::Ref<engine::SceneObject>> _frameCounterParts;
};
