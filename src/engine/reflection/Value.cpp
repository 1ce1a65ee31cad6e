/*
 * Reads, writes, copies and prints values whose type is known only through a TypeInfo. Work that
 * depends on the type goes through that TypeInfo's function pointers, or is chosen by its kind.
 * Assign hands values of equal type to CopySerialised, which comes back to itself through
 * CopyFields and CopyOwned for nested values. ConvertArgument tries Assign first and falls back on
 * a number. Views made by Field and Item carry the owner of the value they came from, so its box
 * lives at least as long as they do.
 */
#include "engine/reflection/Value.h"

#include <charconv>

#include "engine/base/Text.h"
#include "engine/math/Scalar.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

using Remap = std::function<Object*(Object*)>;

/// Calls the action with the integer that a value holds, in its own width and sign.
template <class Action>
auto WithInteger(const Value& value, Action action) {
    const TypeInfo& type = *value.GetType();
    const auto as = [&]<class Signed>(Signed) {
        return type.isSigned ? action(*static_cast<Signed*>(value.Data()))
                             : action(*static_cast<std::make_unsigned_t<Signed>*>(value.Data()));
    };
    // The zero handed over carries a type, not a number: size 2 picks int16_t, or uint16_t when
    // the type is unsigned. A size other than 1, 2 or 4 is read as 8 bytes.
    return type.size == 1   ? as(int8_t{})
           : type.size == 2 ? as(int16_t{})
           : type.size == 4 ? as(int32_t{})
                            : as(int64_t{});
}

bool IsWhole(TypeKind kind) { return kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Enum; }

// With a table, text is looked up as a name; without one, "True" gives 1 and "False" 0 before
// digits are tried.
std::optional<double> NumberIn(const Value& value, const EnumTable* names) {
    if (IsWhole(value.GetType()->kind)) return value.AsInteger();
    if (const auto* single = value.TryGet<float>()) return *single;
    if (const auto* wide = value.TryGet<double>()) return *wide;
    const auto* text = value.TryGet<std::string>();
    if (!text) return std::nullopt;
    if (names) return names->Parse(*text);
    if (*text == "True" || *text == "False") return *text == "True";
    double number = 0;
    const bool isNumber = std::from_chars(text->data(), text->data() + text->size(), number).ec == std::errc();
    return isNumber ? std::optional(number) : std::nullopt;
}

// Goes down to the most basic class first, then copies level by level. Fields that are not
// serialised keep what the target had.
void CopyFields(const Value& target, const Value& source, const TypeInfo& level, const Remap& remap) {
    if (level.Base()) CopyFields(target, source, *level.Base(), remap);
    for (const FieldInfo& field : level.Described().fields) {
        if (field.isSerialised) CopySerialised(target.Field(field), source.Field(field), remap);
    }
}

void CopyOwned(const Value& target, const Value& source, const Remap& remap) {
    const TypeInfo& pointer = *target.GetType();
    const Value original = source.Item(0);
    if (!original) return pointer.adopt(target.Data(), nullptr);
    const TypeInfo& type = *original.GetType();
    // Thrown before the target is touched, so it still holds its old object.
    if (!type.create) throw std::logic_error("Register the class of an owned " + type.Name() + " to copy it");
    void* copy = type.create();
    // The pointer takes the address of its element part, which may differ from that of the whole
    // object. The fields are then copied by the full type, so those of a subclass are not lost.
    pointer.adopt(target.Data(), type.Upcast(copy, *pointer.element));
    CopySerialised({type, copy}, original, remap);
}

}  // namespace

Value Value::OfObject(Ref<Object> object) {
    const TypeInfo* type = object ? object->Class() : nullptr;
    // Class() describes the whole object, so the address must be that of the whole object too, not
    // of its Object part.
    return type ? Value(*type, dynamic_cast<void*>(object.Get())) : Value();
}

Value Value::Create(const TypeInfo& type) {
    if (!type.create) return {};
    // The type's own destroy is the deleter, as a shared_ptr<void> could not know how to destroy
    // what it holds.
    const std::shared_ptr<void> box(type.create(), type.destroy);
    return {type, box.get(), box};
}

Ref<Object> Value::AsObject() const { return _type && _type->toObject ? _type->toObject(_data) : nullptr; }

// Widens by sign: a byte of 255 bits set reads as -1 when signed and as 255 when unsigned. The
// Value must not be empty.
int64_t Value::AsInteger() const {
    return WithInteger(*this, [](auto number) { return static_cast<int64_t>(number); });
}

void Value::SetInteger(int64_t number) const {
    // Without this, 256 would lose its high bits in a one-byte bool and be stored as false.
    if (_type->kind == TypeKind::Bool) number = number != 0;
    WithInteger(*this, [number]<class Integer>(Integer& target) { target = static_cast<Integer>(number); });
}

bool Value::Assign(const Value& source) const {
    if (!_type) return false;
    // No remap is passed, so references inside the value go on naming the same targets.
    if (_type == source._type) {
        CopySerialised(*this, source);
        return true;
    }
    if (_type->kind != TypeKind::Reference || (source && !source._type->toObject)) return false;
    Object* target = source.AsObject().Get();
    // The fit is tested before setTarget, so a refusal leaves the old target. A null target skips
    // the test and clears the reference.
    if (target && !_type->element->fromObject(target)) return false;
    _type->setTarget(_data, target);
    return true;
}

Value Value::Field(const FieldInfo& field) const {
    // The offset counts from the declaring class: if that part starts 16 bytes into the object and
    // the offset is 8, the field is at byte 24.
    return {*field.type, static_cast<char*>(_type->Upcast(_data, *field.owner)) + field.offset, _owner};
}

Value Value::Get(const PropertyInfo& property) const { return property.get(_type->Upcast(_data, *property.owner)); }

void Value::Set(const PropertyInfo& property, const Value& value) const {
    if (!property.set) throw std::logic_error(property.name + " is read-only");
    property.set(_type->Upcast(_data, *property.owner), value);
}

void Value::Call(const MethodInfo& method, const Value& argument) const {
    method.call(_type->Upcast(_data, *method.owner), argument);
}

Value Value::Member(std::string_view name) const {
    if (!_type) return {};
    if (const FieldInfo* field = _type->FindField(name)) return Field(*field);
    const PropertyInfo* property = _type->FindProperty(name);
    return property ? Get(*property) : Value();
}

void Value::Resize(size_t count) const {
    if (_type && _type->resize) _type->resize(_data, count);
}

Value Value::Item(size_t index) const {
    // Count is 0 for an empty Value, so this also guards the use of the type below.
    if (index >= Count()) return {};
    Value item = _type->item(_data, index);
    item._owner = _owner;
    return item;
}

std::string Value::ToString() const {
    if (!_type) return "null";
    // Objects and references are dealt with ahead of the switch, by the object's own text.
    if (_type->toObject) return AsObject() ? AsObject()->ToString() : "null";

    std::string items;
    const auto append = [&](const Value& item) { items += (items.empty() ? "" : ", ") + item.ToString(); };
    switch (_type->kind) {
        case TypeKind::Bool: return ToText(AsInteger() != 0);
        case TypeKind::Integer:
        case TypeKind::Enum:
            return _type->enumTable ? _type->enumTable->NameOf(AsInteger()) : std::to_string(AsInteger());
        case TypeKind::Real: return TryGet<float>() ? ToText(*TryGet<float>()) : ToText(*TryGet<double>());
        case TypeKind::String: return *TryGet<std::string>();
        case TypeKind::Optional:
        case TypeKind::Owned: return Item(0).ToString();
        case TypeKind::Class:
            // Takes the fields this class declares, without those of its bases: 1 and 2 give "(1,
            // 2)".
            for (const FieldInfo& field : _type->Described().fields) append(Field(field));
            return items.empty() ? _type->Name() : "(" + items + ")";
        default:
            for (size_t i = 0; i < Count(); ++i) append(Item(i));
            return "[" + items + "]";
    }
}

void CopySerialised(const Value& target, const Value& source, const Remap& remap) {
    const TypeInfo& type = *target.GetType();
    // An owned pointer copied onto itself would otherwise replace its object before reading it.
    if (target.Data() == source.Data()) return;
    if (type.assign) return type.assign(target.Data(), source.Data());

    if (type.kind == TypeKind::Class) {
        CopyFields(target, source, type, remap);
    } else if (type.kind == TypeKind::Reference) {
        Object* object = type.toObject(source.Data());
        // The remap is not called for a null reference, which is copied as null.
        type.setTarget(target.Data(), object && remap ? remap(object) : object);
    } else if (type.kind == TypeKind::Owned) {
        CopyOwned(target, source, remap);
    } else {
        // Must come before the loop: Item is empty beyond the target's count, and would have no
        // type to copy by. An optional gains or drops its element here.
        target.Resize(source.Count());
        for (size_t i = 0; i < source.Count(); ++i) CopySerialised(target.Item(i), source.Item(i), remap);
    }
}

Value detail::ViewDerived(const TypeInfo& declared, void* object, const std::type_info& actual, void* mostDerived) {
    const TypeInfo* type = FindClass(actual);
    return type ? Value(*type, mostDerived) : Value(declared, object);
}

void detail::ConvertArgument(const Value& target, const Value& source) {
    // An empty source leaves the target as it was.
    if (!source || target.Assign(source)) return;
    const TypeInfo& type = *target.GetType();
    // The table is the target's, so a name in text can be passed for an enumeration. A number for
    // a string target matches no branch below and throws.
    const std::optional<double> number = NumberIn(source, type.enumTable);
    if (number && IsWhole(type.kind)) {
        target.SetInteger(ToInt<int64_t>(*number));
    } else if (number && target.TryGet<float>()) {
        *target.TryGet<float>() = static_cast<float>(*number);
    } else if (number && target.TryGet<double>()) {
        *target.TryGet<double>() = *number;
    } else {
        throw std::invalid_argument(fmt::format("{} cannot be passed as a {}", source.ToString(), type.Name()));
    }
}

}  // namespace engine
