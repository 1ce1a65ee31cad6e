/*
 * Turns tagged text into characters that carry their own look. Run walks the text and offers what
 * stands between < and > to TakeTag, which changes the current look; Append then stamps that look
 * on the characters that follow. Colours and sizes nest by way of two stacks of outer values,
 * while bold, italic, underline and link are plain switches.
 */
#include "engine/gui/text/RichText.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

std::optional<Color> ParseTagColor(std::string_view text) {
    static const std::map<std::string_view, Color> names = {
        {"white", Color::White()},     {"black", Color::Black()}, {"grey", Color::Gray()}, {"red", Color::Red()},
        {"green", Color::Green()},     {"blue", Color::Blue()},   {"cyan", Color::Cyan()}, {"yellow", Color::Yellow()},
        {"magenta", Color::Magenta()}, {"orange", {1, 0.5f, 0}}};
    const auto named = names.find(text);
    // Names match in lower case; other text must be in the # form that ParseColor takes.
    return named != names.end() ? named->second : ParseColor(text);
}

/// Latin, Greek and Cyrillic, as far as their capitals lie at a fixed distance.
char32_t ToCapital(char32_t c) {
    // The two exceptions are the division sign and the final sigma, which have no capital 0x20
    // below them.
    const auto within = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    if (within('a', 'z') || (within(0xe0, 0xfe) && c != 0xf7) || (within(0x3b1, 0x3c9) && c != 0x3c2) ||
        within(0x430, 0x44f)) {
        return c - 0x20;
    }
    return within(0x450, 0x45f) ? c - 0x50 : c;
}

class Parser {
public:
    explicit Parser(const TextStyle& style) : _style(style) {
        _look = {.size = style.fontSize, .isBold = style.isBold, .isItalic = style.isItalic};
    }

    RichText Run(std::u32string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            // The search stops at a second < as well, so in "a < b <i>" the first < stays text and
            // the second opens the tag.
            const size_t end = _style.isRich && text[i] == '<' ? text.find_first_of(U"<>", i + 1) : text.npos;
            // When the tag is refused, i stays put: the < is appended as text and the rest is read
            // as ordinary characters.
            if (end != text.npos && text[end] == '>' && TakeTag(ToUtf8(text.substr(i + 1, end - i - 1)))) {
                i = end;
            } else if (text[i] != '\r') {
                // Capitals are made here and not on the whole text beforehand, so that tag names
                // and link ids keep their case.
                Append(_style.isUpperCase ? ToCapital(text[i]) : text[i]);
            }
        }
        // The result is moved out, so a Parser serves for one run.
        return std::move(_result);
    }

private:
    void Append(char32_t character) {
        _look.character = character;
        _result.characters.push_back(_look);
    }

    bool TakeTag(std::string_view tag) {
        if (tag.starts_with('#')) return PushColor(tag);
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return TakePlainTag(tag);

        const std::string_view name = tag.substr(0, equals);
        std::string_view value = tag.substr(equals + 1);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (name == "color") return PushColor(value);
        if (name == "size") return PushSize(value);
        if (name != "link") return false;
        // The index is taken before the link is added, so it points at the new one. Links do not
        // nest: the closing tag leads back to no link, not to an outer one.
        _look.link = _result.links.size();
        _result.links.emplace_back(value);
        return true;
    }

    bool TakePlainTag(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string_view name = tag.substr(opens ? 0 : 1);
        if (name == "b") {
            // A closing tag returns to the style, so </b> leaves a text bold whose style is bold.
            _look.isBold = opens || _style.isBold;
        } else if (name == "i") {
            _look.isItalic = opens || _style.isItalic;
        } else if (name == "u") {
            _look.isUnderlined = opens;
        } else if (tag == "br") {
            Append('\n');
        } else if (tag == "/link") {
            _look.link = -1;
        } else if (tag == "/color") {
            Pop(_outerColors, _look.color);
        } else if (tag == "/size") {
            Pop(_outerSizes, _look.size);
        } else {
            return false;
        }
        return true;
    }

    bool PushColor(std::string_view text) {
        const std::optional<Color> color = ParseTagColor(text);
        // The outer colour is pushed only if the new one could be read; a refused tag thus leaves
        // nothing on the stack. An empty optional there stands for the colour of the text as a
        // whole.
        if (color) _outerColors.push_back(std::exchange(_look.color, color));
        return color.has_value();
    }

    bool PushSize(std::string_view text) {
        const bool isPercentage = text.ends_with('%');
        const std::optional<float> number = TryParseFloat(text.substr(0, text.size() - isPercentage));
        if (!number || !std::isfinite(*number)) return false;
        const bool isRelative = text.starts_with('+') || text.starts_with('-');
        // Percentages and signed numbers refer to the size in the style, not to that of an
        // enclosing tag. With a style size of 40, "80%" gives 32, "-8" gives 32 and "20" gives 20.
        const float size = isPercentage ? _style.fontSize * *number / 100 : *number + isRelative * _style.fontSize;
        _outerSizes.push_back(std::exchange(_look.size, std::max(size, 0.0f)));
        return true;
    }

    template <class T>
    static void Pop(std::vector<T>& outer, T& current) {
        // A closing tag without an opening one changes nothing, yet still counts as a tag and
        // vanishes from the text.
        if (outer.empty()) return;
        current = outer.back();
        outer.pop_back();
    }

    const TextStyle& _style;
    StyledCharacter _look;
    std::vector<std::optional<Color>> _outerColors;
    std::vector<float> _outerSizes;
    RichText _result;
};

}  // namespace

RichText RichText::Parse(std::string_view text, const TextStyle& style) { return Parser(style).Run(ToUtf32(text)); }

}  // namespace engine
