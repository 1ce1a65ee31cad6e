/// Appending to, shuffling and printing lists.
#pragma once

#include "core/collections/CollectionExtensions.h"
#include "engine/base/Text.h"

namespace Extensions {

// The elements are taken by value before the first push, so an element of the list itself can be
// passed even if the list then reallocates.
template <class T, class... Elements>
void Add(std::vector<T>& list, Elements... elements) {
    (list.push_back(std::move(elements)), ...);
}

// `type_identity_t` keeps the item out of deduction, so T comes from the list alone and a literal
// can be added to a list of strings.
template <class T>
void AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& item) {
    if (!CollectionExtensions::Contains(list, item)) list.push_back(item);
}

template <class T>
[[nodiscard]] std::vector<T> SetLength(std::vector<T> array, int length) {
    array.resize(length);
    return array;
}

template <class List>
void Shuffle(List& list) {
    for (int k = static_cast<int>(std::size(list)) - 1; k > 0; --k) {
        // With `Range` excluding its upper bound, k = 4 gives a partner from 0 to 4, so an element
        // may also stay in place.
        std::iter_swap(std::begin(list) + engine::Random::Range(0, k + 1), std::begin(list) + k);
    }
}

/// One of an enumeration's values.
template <engine::NamedEnum E>
E GetRandom() {
    std::vector<E> values = engine::EnumValues<E>();
    std::ranges::sort(values, {}, [](E value) { return static_cast<uint64_t>(value); });
    return CollectionExtensions::GetRandom(values);
}

template <class List>
std::string StringJoin(const List& list, std::string_view separator) {
    std::vector<std::string> texts;
    for (const auto& element : list) texts.push_back(engine::ToText(element));
    return engine::Join(texts, separator);
}

// A missing list gives the text NULL, whereas an empty list is still joined.
template <class List>
std::string StringJoin(const std::optional<List>& list, std::string_view separator) {
    return list ? StringJoin(*list, separator) : "NULL";
}

template <class Dictionary, class Action>
void EnumerateDictionary(const Dictionary& dictionary, Action action) {
    for (const auto& [key, value] : dictionary) action(key, value);
}

}  // namespace Extensions
