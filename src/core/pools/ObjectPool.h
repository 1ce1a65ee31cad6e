/// Free-list pools of plain objects.
#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <vector>

namespace TavrinEngine {

/// T is a pointer or a handle, and its default value means "none". The pool never grows by itself.
template <class T>
class ObjectPool {
public:
    using DInternalAlloc = std::function<T()>;
    using DInternalFree = std::function<void(T)>;
    using List = std::list<T>;
    using Node = typename List::iterator;

    explicit ObjectPool(int size = 0, DInternalAlloc alloc = nullptr, DInternalFree free = nullptr)
        : _internalAlloc(std::move(alloc)), _internalFree(std::move(free)) {
        SetSize(size);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    virtual ~ObjectPool() = default;

    /// The object that has been free for longest, or none.
    T Allocate() {
        if (_freeList.empty()) return T();
        _activeList.splice(_activeList.end(), _freeList, _freeList.begin());
        OnActiveChanged(std::prev(_activeList.end()), true);
        return _activeList.back();
    }
    /// Does nothing for an object that is not active.
    void Free(const T& obj) {
        if (obj == T()) return;
        if (const Node node = GetActiveListNode(obj); node != _activeList.end()) FreeNode(node);
    }
    void FreeOldest(int count) {
        for (; count > 0 && !_activeList.empty(); --count) FreeNode(_activeList.begin());
    }
    void FreeSome(const std::function<bool(const T&)>& predicate) {
        if (!predicate) return;
        for (const T& obj : ActiveObjects()) {
            if (predicate(obj)) Free(obj);
        }
    }
    void FreeAll() { FreeOldest(ActiveCount()); }
    /// Takes one object out of the pool for good, without disposing of it.
    void Forget(const T& obj) {
        Free(obj);
        _freeList.remove(obj);
    }

    int Size() const { return FreeCount() + ActiveCount(); }
    void Size(int newSize) { SetSize(newSize); }
    /// Shrinking disposes of the free objects first, then of the active ones, the newest first in both.
    void SetSize(int newSize) {
        while (Size() < newSize) InitListNode(_internalAlloc ? _internalAlloc() : T());
        while (Size() > std::max(newSize, 0)) {
            if (_freeList.empty()) FreeNode(std::prev(_activeList.end()));
            T obj = std::move(_freeList.back());
            _freeList.pop_back();
            if (_internalFree) _internalFree(std::move(obj));
        }
    }
    int FreeCount() const { return static_cast<int>(_freeList.size()); }
    int ActiveCount() const { return static_cast<int>(_activeList.size()); }
    /// The oldest first.
    const List& ActiveList() const { return _activeList; }
    /// A copy of the active list, so objects may be freed while it is walked.
    std::vector<T> ActiveObjects() const { return {_activeList.begin(), _activeList.end()}; }

protected:
    /// Puts a new object in a node at the end of the free list.
    virtual Node InitListNode(T obj) { return _freeList.insert(_freeList.end(), std::move(obj)); }
    /// The object's node, or the end of the active list when it is not active.
    virtual Node GetActiveListNode(const T& obj) { return std::find(_activeList.begin(), _activeList.end(), obj); }
    virtual void OnActiveChanged(Node /*node*/, bool /*isActive*/) {}

    List _freeList;
    List _activeList;

private:
    void FreeNode(Node node) {
        _freeList.splice(_freeList.end(), _activeList, node);
        OnActiveChanged(node, false);
    }

    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
};

}  // namespace TavrinEngine
