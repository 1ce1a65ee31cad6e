/// A text, or a key of the string table, that is looked up once.
#pragma once

#include <optional>
#include <string>

namespace engine {
template <class T>
class Type;
}

namespace TavrinEngine {

/// A change of language does not refresh it.
class UIString {
public:
    static void Describe(engine::Type<UIString>& type);

    void SetText(const std::string& text, bool localize);
    void SetFinalText();
    void CheckFinalText();
    /// None for a key that the table lacks.
    const std::optional<std::string>& _pFinalText();
    std::string ToString() { return _pFinalText().value_or(""); }

private:
    std::string _text;
    bool _localize = false;
    std::optional<std::string> _finalText;
};

}  // namespace TavrinEngine
