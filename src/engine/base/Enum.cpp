/*
 * Turns the text of an enumeration's declaration into a table of names and values, then looks it
 * up in both directions. The constructor fills the table once and the lookups only read it,
 * scanning in declared order, so the first of several equal entries wins.
 */
#include "engine/base/Enum.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool SameLetter(char a, char b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    return lower(a) == lower(b);
}

}  // namespace

EnumTable::EnumTable(EnumText text) : _name(text.name) {
    // Counts as the language does: "A, B = 5, C" gives 0, 5 and 6, since the loop's increment
    // carries on from an explicit value.
    int64_t value = 0;
    for (size_t start = 0; start < text.declaration.size(); ++value) {
        const size_t end = std::min(text.declaration.find(',', start), text.declaration.size());
        const std::string_view item = text.declaration.substr(start, end - start);
        const size_t equals = item.find('=');
        // Base 0 lets the prefix choose the base, so 0x10 reads as 16.
        if (equals != item.npos) value = std::stoll(std::string(item.substr(equals + 1)), nullptr, 0);
        _entries.push_back({std::string(WithoutBlanks(item.substr(0, equals))), value});
        start = end + 1;
    }
}

std::string EnumTable::NameOf(int64_t value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::value);
    return found != _entries.end() ? found->name : std::to_string(value);
}

std::optional<int64_t> EnumTable::Parse(std::string_view text, bool ignoreCase) const {
    text = WithoutBlanks(text);
    for (const Entry& entry : _entries) {
        if (ignoreCase ? std::ranges::equal(entry.name, text, SameLetter) : entry.name == text) return entry.value;
    }
    // from_chars accepts a minus sign but no plus. A number need not belong to an entry, but must
    // fit 32 bits and leave nothing over.
    if (text.starts_with('+')) text.remove_prefix(1);
    int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace engine
