/// Enumerations that know their names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares `enum class Name { ... }` together with its names. A value may be given as an integer literal.
#define ENGINE_ENUM(Name, ...)                                                                       \
    enum class Name { __VA_ARGS__ };                                                                 \
    [[maybe_unused]] constexpr ::engine::EnumText EnumTextOf(Name) { return {#Name, #__VA_ARGS__}; } \
    static_assert(true)

/// The same inside a class.
#define ENGINE_NESTED_ENUM(Name, ...)                                                                       \
    enum class Name { __VA_ARGS__ };                                                                        \
    [[maybe_unused]] friend constexpr ::engine::EnumText EnumTextOf(Name) { return {#Name, #__VA_ARGS__}; } \
    static_assert(true)

namespace engine {

struct EnumText {
    std::string_view name;
    std::string_view declaration;
};

/// The names and values of one enumeration, in the order declared.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int64_t value;
    };

    explicit EnumTable(EnumText text);

    const std::string& Name() const { return _name; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The first name with that value, else the number.
    std::string NameOf(int64_t value) const;
    /// Accepts a name or a number, with blanks around it.
    std::optional<int64_t> Parse(std::string_view text, bool ignoreCase = false) const;

private:
    std::string _name;
    std::vector<Entry> _entries;
};

template <class E>
concept NamedEnum = requires(E value) {
    EnumTextOf(value);
};

template <NamedEnum E>
const EnumTable& EnumTableOf() {
    static const EnumTable table(EnumTextOf(E{}));
    return table;
}

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = EnumTableOf<E>().Parse(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTableOf<E>().Entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace engine
