/*
 * Turns a card's text into the wording for one level by scanning it from left to right. AtLevel
 * copies plain stretches, cuts each braced list with Split and picks values with At; Description
 * supplies the levels from the card. The pieces are views into the text, so it must outlive the
 * call.
 */
#include "progression/widgets/CardText.h"

#include <vector>

#include "progression/cards/Module.h"

namespace CardText {
namespace {

constexpr std::string_view Arrow = " → ";

// Returns at least one part, even for empty input, which At relies on when it takes size() - 1.
std::vector<std::string_view> Split(std::string_view values) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t bar = values.find('|', start);
        parts.push_back(values.substr(start, bar - start));
        if (bar == values.npos) return parts;
        start = bar + 1;
    }
}

std::string_view At(const std::vector<std::string_view>& values, int level) {
    // Level -1 reads the first value; level 7 of "5|8|12" reads 12.
    return values[std::clamp<size_t>(std::max(level, 0), 0, values.size() - 1)];
}

}  // namespace

std::string AtLevel(std::string_view text, int level, std::optional<int> nextLevel) {
    std::string written;
    while (!text.empty()) {
        const size_t open = text.find('{'), close = text.find('}', open);
        const std::string_view inside =
            close == text.npos ? std::string_view{} : text.substr(open + 1, close - open - 1);
        if (inside.find('|') == inside.npos) {
            // Not a list of values: braces of any other kind stand as they are.
            const size_t end = close == text.npos ? text.size() : close + 1;
            written += text.substr(0, end);
            text.remove_prefix(end);
            continue;
        }
        written += text.substr(0, open);
        const auto values = Split(inside);
        const std::string_view now = At(values, level);
        written += now;
        // Values are compared, not levels: "{5|8|8}" gives "5 → 8" from level 0 but plain "8" from
        // level 1.
        if (nextLevel && At(values, *nextLevel) != now) (written += Arrow) += At(values, *nextLevel);
        text.remove_prefix(close + 1);
    }
    return written;
}

std::string Description(const Module& card, bool preview) {
    const int level = card._pCurrentLVL();
    // A maxed card has no next level, so even a preview shows single values.
    const bool canRise = preview && !card._pIsMaxOut();
    return AtLevel(card._pLocalDescription(), level, canRise ? std::optional(level + 1) : std::nullopt);
}

}  // namespace CardText
