/// On an arrow beside a carousel: moving the focus sideways onto it presses it, so that left and right turn the pages.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}

class PressOnFocus : public engine::Component {
public:
    static void Describe(engine::Type<PressOnFocus>& type);

private:
    void OnLateFrame() override;

    engine::Ref<engine::Graphic> _handBackTo;  // the arrow never keeps the focus
};
