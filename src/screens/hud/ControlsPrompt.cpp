/*
 * Follows the kind of input used last, frame by frame, and swaps the prompt's forms when it
 * changes.
 */
#include "screens/hud/ControlsPrompt.h"

#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;

void ControlsPrompt::Describe(Type<ControlsPrompt>& type) {
    type.Field("_forKeys", &ControlsPrompt::_forKeys)
        .Field("_forPad", &ControlsPrompt::_forPad)
        .Field("_forTouch", &ControlsPrompt::_forTouch);
}

// Shows without comparing, since _shownFor starts as Keys before any form has been chosen.
void ControlsPrompt::OnEnable() { ShowFor(Input::LastUsedKind()); }

void ControlsPrompt::OnFrame() {
    if (Input::LastUsedKind() != _shownFor) ShowFor(Input::LastUsedKind());
}

void ControlsPrompt::ShowFor(InputKind kind) {
    _shownFor = kind;
    Ref<SceneObject> shown = kind == InputKind::Keys ? _forKeys : kind == InputKind::Pad ? _forPad : _forTouch;
    if (!shown) shown = _forTouch;
    for (const Ref<SceneObject>& form : {_forKeys, _forPad, _forTouch}) {
        // Forms are compared by object, so one object that fills two fields isn't switched off and
        // on again when it is the chosen one.
        if (form && form != shown) ScreenActions::Show(form, false);
    }
    if (shown) ScreenActions::Show(shown, true);
}
