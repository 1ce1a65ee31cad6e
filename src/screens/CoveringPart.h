/// A part of a screen laid over the rest of it, such as a chooser: while it is shown the rest is hidden, so that
/// neither the eye nor the keys meet what lies below.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CoveringPart : public engine::Component {
public:
    static void Describe(engine::Type<CoveringPart>& type);

private:
    void OnEnable() override { ShowCovered(false); }
    void OnDisable() override { ShowCovered(true); }
    void ShowCovered(bool isShown);

    std::vector<engine::Ref<engine::SceneObject>> _covered;
};
