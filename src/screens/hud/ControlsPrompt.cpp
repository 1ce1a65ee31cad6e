#include "screens/hud/ControlsPrompt.h"

#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;

void ControlsPrompt::Describe(Type<ControlsPrompt>& type) {
    type.Field("_forKeys", &ControlsPrompt::_forKeys).Field("_forTouch", &ControlsPrompt::_forTouch);
}

void ControlsPrompt::OnEnable() {
    ScreenActions::Show(_forKeys, !Input::HasGyroscope());
    ScreenActions::Show(_forTouch, Input::HasGyroscope());
}
