/// Shows a prompt in the form that suits the device: keys where there is no tilt sensor, else touch.
#pragma once

#include "engine/scene/Component.h"

class ControlsPrompt : public engine::Component {
public:
    static void Describe(engine::Type<ControlsPrompt>& type);

private:
    void OnEnable() override;

    engine::Ref<engine::SceneObject> _forKeys;
    engine::Ref<engine::SceneObject> _forTouch;
};
