/// Shows a prompt in the form that suits the control that the player used last: keys, a pad, or touch and the mouse.
#pragma once

#include "engine/platform/Input.h"
#include "engine/scene/Component.h"

class ControlsPrompt : public engine::Component {
public:
    static void Describe(engine::Type<ControlsPrompt>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void ShowFor(engine::InputKind kind);

    /// A form that is missing gives way to the touch form, which is the one that every prompt has.
    engine::Ref<engine::SceneObject> _forKeys;
    engine::Ref<engine::SceneObject> _forPad;
    engine::Ref<engine::SceneObject> _forTouch;

    engine::InputKind _shownFor = engine::InputKind::Keys;
};
