/// The fast-freeing pool, whose objects know their own list node.
#pragma once

#include <optional>

#include "core/pools/ObjectPool.h"

namespace TavrinEngine {

/// The base of what an ObjectPoolFF<T> holds. T is the pointer type: `struct Line : IObjectPoolFFItem<Line*>`.
template <class T>
class IObjectPoolFFItem {
public:
    /// Set by the pool while the object is active.
    std::optional<typename ObjectPool<T>::Node>& _pObjectPoolListNode() { return _objectPoolListNode; }

private:
    std::optional<typename ObjectPool<T>::Node> _objectPoolListNode;
};

template <class T>
class ObjectPoolFF : public ObjectPool<T> {
public:
    using ObjectPool<T>::ObjectPool;

private:
    using Node = typename ObjectPool<T>::Node;

    Node GetActiveListNode(const T& obj) override {
        return obj->_pObjectPoolListNode().value_or(this->_activeList.end());
    }
    void OnActiveChanged(Node node, bool isActive) override {
        if (*node) (*node)->_pObjectPoolListNode() = isActive ? std::optional(node) : std::nullopt;
    }
};

}  // namespace TavrinEngine
