/// A box of text that the user can type at the end of, or copy.
#pragma once

#include "engine/base/Enum.h"
#include "engine/gui/controls/Selectable.h"

namespace engine {

class Text;

ENGINE_ENUM(InputContent, Standard, Integer);

/// A click gives it the focus, and one elsewhere takes it away. Ctrl+C copies the text, as does a click when read-only.
class InputField : public Selectable {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void SetContent(InputContent content) { _content = content; }
    /// Whether Return starts a new line, rather than ending the typing.
    void SetMultiLine(bool multiLine) { _multiLine = multiLine; }

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void TakeKeys();
    void Show();

    Ref<Text> _label;  // by default the first text inside it
    std::string _text;
    bool _readOnly = false;
    InputContent _content = InputContent::Standard;
    bool _multiLine = false;
};

}  // namespace engine
