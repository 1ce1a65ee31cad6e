/// A read-only view of someone else's list, or of whichever list a function returns at the moment.
#pragma once

#include <span>

#include "core/collections/CollectionExtensions.h"

namespace TavrinEngine {

// Holds a fixed list or a function that finds one, not both, since each constructor sets a single
// field.
template <class ElementT>
class ReadOnlyListWrapperBase {
public:
    using List = std::vector<ElementT>;

    ReadOnlyListWrapperBase() = default;
    /// The list must outlive the view.
    explicit ReadOnlyListWrapperBase(const List* list) : _wrappedList(list) {}
    // The function is called again on every access, so the view follows its owner when that
    // switches to another list. It may return null.
    explicit ReadOnlyListWrapperBase(std::function<const List*()> getList) : _getWrappedList(std::move(getList)) {}

    // A fixed list wins. With neither source the result is null, and an empty function is not
    // called.
    const List* _pWrappedList() const { return _wrappedList || !_getWrappedList ? _wrappedList : _getWrappedList(); }

private:
    const List* _wrappedList = nullptr;
    std::function<const List*()> _getWrappedList;
};

/// Without a list it reads as empty. Every change throws.
template <class ElementT>
class ReadOnlyListWrapper : public ReadOnlyListWrapperBase<ElementT> {
public:
    using ReadOnlyListWrapperBase<ElementT>::ReadOnlyListWrapperBase;

    // `at` checks the index, so a bad one throws std::out_of_range, as does every index while
    // there is no list.
    decltype(auto) operator[](size_t index) const { return Items().at(index); }
    size_t size() const { return Items().size(); }
    // `begin` and `end` each ask for the list anew, so a function must keep returning the same
    // list while a loop runs.
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }

    int Count() const { return static_cast<int>(size()); }
    bool IsReadOnly() const { return true; }
    int IndexOf(const ElementT& item) const { return CollectionExtensions::IndexOf(Items(), item); }
    bool Contains(const ElementT& item) const { return IndexOf(item) != -1; }
    void CopyTo(std::span<ElementT> array, int start) const {
        const auto& items = Items();
        // The negative start is tested first because the sum is unsigned: -1 + 3 items would wrap
        // to 2 and seem to fit.
        if (start < 0 || start + items.size() > array.size())
            throw std::out_of_range("The list does not fit the array");
        std::ranges::copy(items, array.begin() + start);
    }

    void Set(int, const ElementT&) { throw std::logic_error("Cannot set item in readonly list"); }
    void Add(const ElementT&) { throw std::logic_error("Cannot add item in readonly list"); }
    void Clear() { throw std::logic_error("Cannot clear items in readonly list"); }
    void Insert(int, const ElementT&) { throw std::logic_error("Cannot insert item in readonly list"); }
    [[noreturn]] void RemoveAt(int) { throw std::logic_error("Cannot remove item in readonly list"); }
    // Throws whether or not the item is found.
    [[noreturn]] void Remove(const ElementT& item) { RemoveAt(IndexOf(item)); }

private:
    const std::vector<ElementT>& Items() const {
        // A static list, so that `Items` can return a reference that stays valid when there is no
        // list.
        static const std::vector<ElementT> none;
        const auto* list = this->_pWrappedList();
        return list ? *list : none;
    }
};

}  // namespace TavrinEngine
