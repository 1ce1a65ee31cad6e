/*
 * Keeps a text or key with its resolved form, which SetText renews on a change and the getter
 * fills in while it is absent.
 */
#include "ui/localisation/UIString.h"

#include "engine/reflection/Type.h"
#include "ui/localisation/LocalisationFacade.h"

using namespace engine;

namespace TavrinEngine {

void UIString::Describe(Type<UIString>& type) {
    type.Field("_text", &UIString::_text).Field("_localize", &UIString::_localize);
}

void UIString::SetText(const std::string& text, bool localize) {
    if (text == _text && localize == _localize) return;
    _text = text;
    _localize = localize;
    SetFinalText();
}

void UIString::SetFinalText() { _finalText = _localize ? LocalisationFacade::Instance()->GetString(_text) : _text; }

void UIString::CheckFinalText() {
    // A key that the table lacks leaves _finalText empty, so it is looked up again on each call.
    if (!_finalText) SetFinalText();
}

const std::optional<std::string>& UIString::_pFinalText() {
    CheckFinalText();
    return _finalText;
}

}  // namespace TavrinEngine
