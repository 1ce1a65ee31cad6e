/*
 * Edits a string at its end from the keys typed while the field is selected, and mirrors it in a
 * label. Each frame first settles whether the focus is kept, then takes the keys, then refreshes
 * the label, so the label shows that frame's typing.
 */
#include "engine/gui/controls/InputField.h"

#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"

namespace engine {

void InputField::Describe(Type<InputField>& type) {
    type.Base<Selectable>()
        .Field("label", &InputField::_label)
        .Field("text", &InputField::_text)
        .Field("readOnly", &InputField::_readOnly)
        .Field("content", &InputField::_content)
        .Field("multiLine", &InputField::_multiLine);
}

void InputField::SetText(std::string text) {
    _text = std::move(text);
    Show();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (!AcceptsInput()) return;
    OnSelect();
    if (_readOnly) Application::SetClipboardText(_text);
}

void InputField::OnFrame() {
    // A mouse press that does not hold this field ends the focus, as does no longer accepting
    // input.
    if (IsSelected() && (!AcceptsInput() || (Input::GetMouseButtonDown(0) && !IsPressed()))) OnDeselect();
    if (IsSelected()) TakeKeys();
    Show();
}

void InputField::TakeKeys() {
    const bool hasControl = Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl);
    if (hasControl && Input::GetKeyDown(Key::C)) Application::SetClipboardText(_text);
    if (_readOnly) return;

    // In UTF-32 Backspace removes a whole code point; in UTF-8 it could cut an "é" in half.
    std::u32string text = ToUtf32(_text);
    for (const char32_t typed : ToUtf32(Input::TypedText())) {
        // A minus sign counts just at the start: typing "-5-" leaves "-5".
        const bool suitsInteger = (typed >= '0' && typed <= '9') || (typed == '-' && text.empty());
        if (_content == InputContent::Standard || suitsInteger) text += typed;
    }
    if (Input::GetKeyDown(Key::Backspace) && !text.empty()) text.pop_back();
    if (Input::GetKeyDown(Key::Return)) {
        if (_multiLine) {
            text += U'\n';
        } else {
            // The text is still stored below, so characters typed in this same frame are kept.
            OnDeselect();
        }
    }
    _text = ToUtf8(text);
}

void InputField::Show() {
    if (!_label) _label = Owner()->GetComponentInChildren<Text>(Inactive::Include);
    if (!_label) return;
    // Typed markup must appear as it was typed.
    _label->SetRich(false);
    // The cursor goes to the label alone and never becomes part of the text.
    _label->SetText(IsSelected() && !_readOnly ? _text + "|" : _text);
}

}  // namespace engine
