/*
 * Chooses the player's input module from the live switch's mode and keeps the modules a switch
 * makes for later calls. ModuleForPlayer falls back to a keyboard module when there is no switch,
 * no gyroscope or no module for the mode.
 */
#include "actors/input/InputSwitch.h"

#include "actors/input/InputUser.h"
#include "engine/base/Global.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

struct LiveSwitch {
    Ref<InputSwitch> instance;
};

template <class Module>
std::shared_ptr<InputBase> MadeOnce(std::shared_ptr<InputBase>& slot) {
    // Made at first use; later calls share the same module and with it any pending action.
    if (!slot) slot = std::make_shared<Module>();
    return slot;
}

}  // namespace

void InputSwitch::Describe(Type<InputSwitch>& type) { type.Field("_inputMode", &InputSwitch::_inputMode); }

Ref<InputSwitch> InputSwitch::_pInstance() { return Global<LiveSwitch>().instance; }
// The switch that wakes last becomes the live one.
void InputSwitch::OnWake() { Global<LiveSwitch>().instance = this; }

std::shared_ptr<InputBase> InputSwitch::ModuleForPlayer() {
    // The switch's modules steer by tilting; without the sensor only the keyboard's module can steer.
    const auto module = _pInstance() && Input::HasGyroscope() ? _pInstance()->_pInputModule() : nullptr;
    // The fallback is not kept: each call that needs it makes a new module.
    return module ? module : std::make_shared<InputUserEditor>();
}

std::shared_ptr<InputBase> InputSwitch::_pNormalInput() { return MadeOnce<InputUser>(_normalInput); }
std::shared_ptr<InputBase> InputSwitch::_pYoungInput() { return MadeOnce<InputUserYoung>(_youngInput); }
std::shared_ptr<InputBase> InputSwitch::_pEditorInput() { return MadeOnce<InputUserEditor>(_editorInput); }

std::shared_ptr<InputBase> InputSwitch::_pInputModule() {
    if (_inputMode == EInputMode::NORMAL || _inputMode == EInputMode::YOUNG) return _pYoungInput();
    return _inputMode == EInputMode::EDITOR ? _pEditorInput() : nullptr;
}
