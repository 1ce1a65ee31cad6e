/// A value of any reflected type: a view of one that lives elsewhere, or a box that owns one.
#pragma once

#include <memory>
#include <string>

#include "engine/reflection/TypeInfo.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();  // defined in Type.h, which users of the templates below include

/// Copies of a Value share what it holds. An empty Value stands for "none".
class Value {
public:
    Value() {}
    Value(const TypeInfo& type, void* data, std::shared_ptr<void> owner = {})
        : _type(&type), _data(data), _owner(std::move(owner)) {}

    /// Boxes a copy.
    template <class T>
    static Value Of(T value) {
        auto box = std::make_shared<T>(std::move(value));
        return {TypeOf<T>(), box.get(), box};
    }
    /// Views a variable, which must outlive the view.
    template <class T>
    static Value View(T& variable) {
        return {TypeOf<T>(), &variable};
    }
    /// Views an object as its most-derived class; empty for none or for a class that is not registered.
    static Value OfObject(Ref<Object> object);
    /// Boxes a default-made value; empty when the type has no default constructor.
    static Value Create(const TypeInfo& type);

    explicit operator bool() const { return _type != nullptr; }
    const TypeInfo* GetType() const { return _type; }
    void* Data() const { return _data; }

    /// None unless it holds exactly a T.
    template <class T>
    T* TryGet() const {
        return _type == &TypeOf<T>() ? static_cast<T*>(_data) : nullptr;
    }

    /// The object itself, or the target of a reference; else none.
    Ref<Object> AsObject() const;
    /// The number in a bool, integer or enumeration.
    int64_t AsInteger() const;
    /// Stores the low bits of a number in a bool, integer or enumeration.
    void SetInteger(int64_t number) const;

    /// Overwrites what it holds. False, with nothing changed, unless the source is of the same type, or this is a
    /// reference and the source is empty, an object that fits, or a reference to one.
    bool Assign(const Value& source) const;

    // Of a class. A member is looked for among the fields, then among the properties.
    Value Field(const FieldInfo& field) const;
    Value Get(const PropertyInfo& property) const;
    void Set(const PropertyInfo& property, const Value& value) const;
    void Call(const MethodInfo& method, const Value& argument = {}) const;
    Value Member(std::string_view name) const;

    // Of an array or list; an optional or owned pointer is a sequence of 0 or 1.
    size_t Count() const { return _type && _type->count ? _type->count(_data) : 0; }
    void Resize(size_t count) const;
    /// Empty when out of range.
    Value Item(size_t index) const;

    /// Invariant text, for logs and the inspector.
    std::string ToString() const;

private:
    const TypeInfo* _type = nullptr;
    void* _data = nullptr;
    std::shared_ptr<void> _owner;
};

/// Copies `source` over `target`, of the same type: classes by their serialised fields, owned objects deeply, and
/// references through `remap` when one is given.
void CopySerialised(const Value& target, const Value& source, const std::function<Object*(Object*)>& remap = {});

}  // namespace engine
