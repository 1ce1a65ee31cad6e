/// Writes a card's description as it stands at a level, from the values that its text gives for every level.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class Module;

namespace CardText {

/// In the text, "{a|b|c}" means a at level 0, b at level 1 and so on; the last value holds beyond them. With a next
/// level, each such value reads "now → then" where the two differ.
std::string AtLevel(std::string_view text, int level, std::optional<int> nextLevel = {});

/// The card's description at its current level, or, with preview, also at the level that its upgrade would bring.
std::string Description(const Module& card, bool preview = false);

}  // namespace CardText
