/// Searching, picking from, copying and resizing lists. A List is anything with a size and an index.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Random.h"

namespace CollectionExtensions {

// The type that indexing a const list gives, without reference or const. Nothing is evaluated, so
// an empty list is fine.
template <class List>
using ElementOf = std::remove_cvref_t<decltype(std::declval<const List&>()[0])>;
template <class List>
using Predicate = std::function<bool(const ElementOf<List>&)>;
using IndexCallback = std::function<void(int index)>;

/// Here and below, an empty list gives the element's default value.
template <class List>
ElementOf<List> First(const List& list) {
    return std::size(list) > 0 ? list[0] : ElementOf<List>{};
}

template <class List>
ElementOf<List> Last(const List& list) {
    return std::size(list) > 0 ? list[std::size(list) - 1] : ElementOf<List>{};
}

/// -1 when it is absent.
template <class List>
int IndexOf(const List& list, const ElementOf<List>& item) {
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list[i] == item) return i;
    }
    return -1;
}

template <class List>
bool Contains(const List& list, const ElementOf<List>& item) {
    return IndexOf(list, item) != -1;
}

template <class List>
std::vector<ElementOf<List>> FindAll(const List& list, const Predicate<List>& predicate = {}) {
    std::vector<ElementOf<List>> found;
    for (size_t i = 0; i < std::size(list); ++i) {
        // Without a predicate everything is kept, which makes FindAll(list) a plain copy; ToArray
        // relies on this.
        if (!predicate || predicate(list[i])) found.push_back(list[i]);
    }
    return found;
}

/// The action may change the list.
template <class List>
void ForEach(const List& list, const std::function<void(ElementOf<List>)>& action) {
    // The size is read again on each pass and the action gets its own copy, so the list may grow
    // or shrink meanwhile. Positions still shift: if the action removes a from [a, b, c] while
    // visiting it, c comes next and b is skipped.
    for (size_t i = 0; action && i < std::size(list); ++i) action(list[i]);
}

template <class List>
ElementOf<List> GetRandom(const List& list) {
    const auto count = static_cast<int>(std::size(list));
    // Relies on Range leaving out its upper end; otherwise count itself would be an index past the
    // last element.
    return count > 0 ? list[engine::Random::Range(0, count)] : ElementOf<List>{};
}

// Takes a real bool and nothing that converts to one, so GetRandom(numbers, 3) goes to the
// excluding overload and a lambda to the predicate one.
template <class T>
T GetRandom(std::vector<T>& list, std::same_as<bool> auto doRemove) {
    if (list.empty()) return T{};
    const auto position = list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
    // Copied before the erase, which invalidates the position. The remaining elements keep their
    // order.
    T picked = *position;
    if (doRemove) list.erase(position);
    return picked;
}

// Filters first, then picks evenly among the matches, so it tests the whole list once and never
// retries. No match gives the default value.
template <class List, std::predicate<ElementOf<List>> Test>
ElementOf<List> GetRandom(const List& list, Test predicate) {
    return GetRandom(FindAll(list, predicate));
}

/// Never picks the first position that holds the excluded item.
template <class List>
ElementOf<List> GetRandom(const List& list, const ElementOf<List>& excluding) {
    const auto count = static_cast<int>(std::size(list));
    const int excluded = IndexOf(list, excluding);
    if (excluded == -1) return GetRandom(list);
    // Steps 1 to count - 1 places on from the excluded position and wraps round. With four
    // elements and position 2 excluded, the steps 1, 2 and 3 give positions 3, 0 and 1. A list
    // with just the excluded element gives the default value.
    return count > 1 ? list[(excluded + engine::Random::Range(0, count - 1) + 1) % count] : ElementOf<List>{};
}

// The first list is taken by value and extended, so the caller's own is unchanged, and Concat(a,
// a) works.
template <class T>
[[nodiscard]] std::vector<T> Concat(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

template <class T>
[[nodiscard]] std::vector<T> Add(const std::vector<T>& list, const std::vector<T>& array) {
    return Concat(list, array);
}

// type_identity_t leaves T to be deduced from the array alone, so a string literal can be pushed
// onto a vector of std::string.
template <class T>
[[nodiscard]] std::vector<T> Push(std::vector<T> array, const std::type_identity_t<T>& item) {
    array.push_back(item);
    return array;
}

/// Takes out the first match of each item.
template <class T>
void Remove(std::vector<T>& list, std::type_identity_t<std::vector<T>> items) {
    // The items are a copy, so passing the list itself is fine: the erasing does not disturb this
    // loop. Repeated items each take out one match: [1, 2, 1, 1] without [1, 1] leaves [2, 1].
    for (const T& item : items) {
        if (const int index = IndexOf(list, item); index != -1) list.erase(list.begin() + index);
    }
}

template <class T>
void SafeClear(std::vector<T>* list) {
    if (list) list->clear();
}

/// Copies as much of the range as both sides have.
template <class List, class Array>
void SafeCopyTo(const List& list, int start, Array& array, int arrayStart, int count) {
    // A negative start copies nothing at all; it is not moved up to 0.
    if (start < 0 || arrayStart < 0) return;
    // Stops at the first limit reached. From index 3 of five elements to index 1 of four, a count
    // of 10 copies two, because the list ends there.
    for (int i = 0; i < count && start + i < std::ssize(list) && arrayStart + i < std::ssize(array); ++i) {
        array[arrayStart + i] = list[start + i];
    }
}

template <class T>
void CloneTo(const std::vector<T>& list, std::type_identity_t<std::vector<T>>* target) {
    if (target) *target = list;
}

// An empty optional stands for a null array. Without instantiateIfNull it stays null and an error
// is logged.
template <class T>
void SetLength(std::optional<std::vector<T>>& array, int length, const std::type_identity_t<T>& value,
               bool instantiateIfNull) {
    if (!array && !instantiateIfNull) return engine::Log::Error("array is null");
    if (!array) array.emplace();
    // The value goes into new places only: [1, 2] set to length 4 with 9 becomes [1, 2, 9, 9]. A
    // shorter length drops elements from the end.
    array->resize(length, value);
}

template <class List>
std::vector<ElementOf<List>> ToArray(const List& list,
                                     const std::function<ElementOf<List>(const ElementOf<List>&)>& clone = {}) {
    auto array = FindAll(list);
    // Replaces each copied element with its clone. Without a clone function, pointers in the
    // result still share what they point to.
    if (clone) std::ranges::transform(array, array.begin(), clone);
    return array;
}

namespace detail {

inline void ExpectNonNegative(const std::string& name, int value) {
    if (value < 0) throw std::out_of_range(name + " (" + std::to_string(value) + "): expected non-negative value");
}

}  // namespace detail

// Both callbacks get the index of the new element, before and after it is added: growing from 2 to
// 4 calls them with 2, 2, 3, 3. A count at or below the present size, even a negative one, changes
// nothing.
template <class T>
void SetCountAtLeast(std::vector<T>& list, int countAtLeast, const std::type_identity_t<T>& value = {},
                     const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {}) {
    while (std::ssize(list) < countAtLeast) {
        if (onPreAdd) onPreAdd(static_cast<int>(list.size()));
        list.push_back(value);
        if (onAdded) onAdded(static_cast<int>(list.size()) - 1);
    }
}

template <class T>
void SetCountAtMost(std::vector<T>& list, int countAtMost, const IndexCallback& onPreRemove = {},
                    const IndexCallback& onRemoved = {}) {
    // Needed for the loop to end, since even an empty list has a size above -1.
    detail::ExpectNonNegative("countAtMost", countAtMost);
    while (std::ssize(list) > countAtMost) {
        // Gets the index of the last element while it is still there; onRemoved gets the same
        // number once it is gone.
        if (onPreRemove) onPreRemove(static_cast<int>(list.size()) - 1);
        // onPreRemove may itself have emptied the list, and pop_back on an empty vector is
        // undefined.
        if (!list.empty()) list.pop_back();
        if (onRemoved) onRemoved(static_cast<int>(list.size()));
    }
}

template <class T>
void SetCount(std::vector<T>& list, int count, const std::type_identity_t<T>& defaultValue = {},
              const IndexCallback& onPreAdd = {}, const IndexCallback& onAdded = {},
              const IndexCallback& onPreRemove = {}, const IndexCallback& onRemoved = {}) {
    // SetCountAtLeast would accept a negative count, so it is refused here, under this parameter's
    // name and before any callback runs.
    detail::ExpectNonNegative("count", count);
    // At most one of the two calls changes the list, unless a callback resizes it.
    SetCountAtLeast(list, count, defaultValue, onPreAdd, onAdded);
    SetCountAtMost(list, count, onPreRemove, onRemoved);
}

}  // namespace CollectionExtensions

namespace TavrinEngine::ReadOnlyListExtensions {

using CollectionExtensions::FindAll;
using CollectionExtensions::ForEach;

}  // namespace TavrinEngine::ReadOnlyListExtensions

namespace Utils {

/// Finds the first element of a that b also holds.
template <class ListA, class ListB>
bool TryGetCommonListElement(const ListA& a, const ListB& b, CollectionExtensions::ElementOf<ListA>& element) {
    // Keeps the order of a, whatever the order of b: [3, 1, 2] and [2, 1] share [1, 2], so the
    // element is 1.
    const auto common =
        CollectionExtensions::FindAll(a, [&](const auto& item) { return CollectionExtensions::Contains(b, item); });
    // With nothing in common this overwrites the element with its default value. That may equal a
    // real one, such as 0, so tell the cases apart by the returned bool.
    element = CollectionExtensions::First(common);
    return !common.empty();
}

}  // namespace Utils
