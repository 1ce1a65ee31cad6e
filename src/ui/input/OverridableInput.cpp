/*
 * Answers the event dispatcher's questions about touches from replacement functions where they are
 * set, and from the ordinary input source otherwise. The count and the touch are replaced
 * separately, so a caller that fakes a touch must set both.
 */
#include "ui/input/OverridableInput.h"

#include "engine/base/Global.h"

using namespace engine;

Ref<OverridableInput> OverridableInput::_pInstance() { return Global<Ref<OverridableInput>>(); }
void OverridableInput::_pInstance(Ref<OverridableInput> instance) { Global<Ref<OverridableInput>>() = instance; }

void OverridableInput::OnWake() {
    // A later one still works for its own module but is not the shared instance.
    if (!_pInstance()) _pInstance(this);
}

// Copies are called, because an override may remove itself.
int OverridableInput::TouchCount() {
    const auto replacement = _getTouchCount;
    return replacement ? replacement() : InputSource::TouchCount();
}

Touch OverridableInput::GetTouch(int index) {
    const auto replacement = _getTouch;
    return replacement ? replacement(index) : InputSource::GetTouch(index);
}

void OverridableInputModule::OnWake() { SetSource(Owner()->AddComponent<OverridableInput>()); }
