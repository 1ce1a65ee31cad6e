/// A tree of untyped values: nothing, a text, an array or an object.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "savedata/text/NullableText.h"

namespace TavrinEngine {

// NONE is the type of a node made without the factories below, such as a plain AnyValue. It
// accepts neither list nor dictionary operations.
enum class EAnyValueType { NONE, SIMPLE, ARRAY, OBJECT };

namespace AnyValueExtensions {

constexpr bool IsSimple(EAnyValueType type) { return type == EAnyValueType::SIMPLE; }
constexpr bool IsArray(EAnyValueType type) { return type == EAnyValueType::ARRAY; }
constexpr bool IsObject(EAnyValueType type) { return type == EAnyValueType::OBJECT; }

}  // namespace AnyValueExtensions

/// AnyValueT is the derived class. Nodes are compared by identity. A list operation on anything but an array, or a
/// dictionary operation on anything but an object, throws std::logic_error.
template <class AnyValueT>
class AnyValueBase {
public:
    using Node = std::shared_ptr<AnyValueT>;

    // A simple value may itself be none. TryGetSimpleValue then answers as it does for another
    // kind of node, and only _pType tells them apart.
    static Node NewSimple(NullableText simpleValue) {
        Node value = New(EAnyValueType::SIMPLE);
        value->_simpleValue = std::move(simpleValue);
        return value;
    }
    static Node NewArray() { return New(EAnyValueType::ARRAY); }
    static Node NewObject() { return New(EAnyValueType::OBJECT); }

    EAnyValueType _pType() const { return _type; }
    const NullableText& _pSimpleValue() const { return _simpleValue; }
    // Leaves the type as it is, so TryGetSimpleValue shows the new text only on a SIMPLE node.
    void _pSimpleValue(NullableText value) { _simpleValue = std::move(value); }

    // These give none for a value of another kind.
    NullableText TryGetSimpleValue() const { return _type == EAnyValueType::SIMPLE ? _simpleValue : std::nullopt; }
    // Needs no test of the type: the map is filled only through Fields, which insists on an
    // object, so it is empty for the other kinds.
    Node TryGetObjectField(const std::string& fieldKey) const {
        const auto found = _objectFields.find(fieldKey);
        return found == _objectFields.end() ? nullptr : found->second;
    }
    // An empty array gives 0, which differs from the none of a node that is no array.
    std::optional<int> TryGetArrayLength() const {
        return _type == EAnyValueType::ARRAY ? std::optional<int>(_arrayElements.size()) : std::nullopt;
    }
    Node TryGetArrayElement(int index) const {
        return index >= 0 && index < std::ssize(_arrayElements) ? _arrayElements[index] : nullptr;
    }

    // Whatever is not an object is treated as an array here, so a simple or NONE node throws in
    // Elements.
    int Count() { return static_cast<int>(_type == EAnyValueType::OBJECT ? Fields().size() : Elements().size()); }
    void Clear() { _type == EAnyValueType::OBJECT ? Fields().clear() : Elements().clear(); }

    /// The whole list contract; the most used operations follow.
    std::vector<Node>& Elements() {
        Require(EAnyValueType::ARRAY);
        return _arrayElements;
    }
    // The index is checked by vector::at, which throws std::out_of_range. A negative index turns
    // into a huge unsigned one and fails the same way.
    Node& At(int index) { return Elements().at(index); }
    void Add(Node element) { Elements().push_back(std::move(element)); }
    // Finds the first of several equal pointers. Two nodes with the same text are still different
    // elements.
    int IndexOf(const Node& element) {
        const auto found = std::ranges::find(Elements(), element);
        return found == _arrayElements.end() ? -1 : static_cast<int>(found - _arrayElements.begin());
    }
    bool Contains(const Node& element) { return IndexOf(element) >= 0; }
    void Insert(int index, Node element) {
        // The size itself is a valid index and appends: with 3 elements, 3 is accepted, while 4
        // and -1 throw. Elements also checks the type before the array is touched.
        if (index != std::ssize(Elements())) At(index);  // throws for a bad index
        _arrayElements.insert(_arrayElements.begin() + index, std::move(element));
    }
    // At checks the type and the range; the distance of its result from the start of the array is
    // the index again.
    void RemoveAt(int index) { _arrayElements.erase(_arrayElements.begin() + (&At(index) - _arrayElements.data())); }
    bool Remove(const Node& element) {
        const int index = IndexOf(element);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// The whole dictionary contract, likewise.
    std::map<std::string, Node>& Fields() {
        Require(EAnyValueType::OBJECT);
        return _objectFields;
    }
    Node& At(const std::string& key) { return Fields().at(key); }
    void Add(const std::string& key, Node value) {
        // emplace leaves a present key as it is, so the old value survives the exception. To
        // replace a value, assign through At.
        if (!Fields().emplace(key, std::move(value)).second) throw std::invalid_argument("Repeated field: " + key);
    }
    bool ContainsKey(const std::string& key) { return Fields().contains(key); }
    bool Remove(const std::string& key) { return Fields().erase(key) > 0; }

private:
    // The one place that gives a node its type. AnyValueT must be default-constructible.
    static Node New(EAnyValueType type) {
        Node value = std::make_shared<AnyValueT>();
        value->_type = type;
        return value;
    }

    void Require(EAnyValueType type) const {
        if (_type != type) throw std::logic_error("Not implemented for this kind of value");
    }

    EAnyValueType _type = EAnyValueType::NONE;
    NullableText _simpleValue;
    // Nodes are shared, so one may sit under several parents, and a change shows in all of them. A
    // node must not come to contain itself, as shared pointers in a cycle are never freed.
    std::vector<Node> _arrayElements;
    // Sorted by key, so enumeration does not follow the order in which fields were added.
    std::map<std::string, Node> _objectFields;
};

// Names the concrete node type, so that Node is a shared pointer to AnyValue.
class AnyValue : public AnyValueBase<AnyValue> {};

}  // namespace TavrinEngine
