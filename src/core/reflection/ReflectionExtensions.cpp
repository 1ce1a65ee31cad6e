/*
 * Reads, writes and clones members whose types are known only at run time. Most calls first unwrap
 * a holder with Dereference and then work on what it holds. Writes by name pass through SetMember,
 * which rebuilds arrays and lists, and end in Store, which chooses between assigning, resetting
 * and filling an optional. Cloning alternates between CloneInto, which handles one value according
 * to its kind, and CopySerializedFields, which pairs the fields of two objects; both count down
 * the same depth.
 */
#include "core/reflection/ReflectionExtensions.h"

#include "engine/base/Log.h"

using namespace engine;

namespace Extensions {

namespace {

bool IsHolder(TypeKind kind) {
    return kind == TypeKind::Reference || kind == TypeKind::Optional || kind == TypeKind::Owned;
}

void ResetToDefault(const Value& target) {
    // An owned pointer is emptied through adopt instead of being assigned a fresh value. For the
    // other kinds, a type that cannot be created leaves the target as it was.
    if (target.GetType()->kind == TypeKind::Owned) return target.GetType()->adopt(target.Data(), nullptr);
    if (const Value fresh = Value::Create(*target.GetType())) target.Assign(fresh);
}

void Store(const Value& target, const Value& value) {
    // The type is compared as well as the address, since an object and its first field can share
    // an address. SetFieldOrProperty relies on this early exit when SetMember hands back the same
    // list it was given.
    if (target.GetType() == value.GetType() && target.Data() == value.Data()) return;
    if (!value) return ResetToDefault(target);
    if (target.Assign(value)) return;
    // The one case still accepted is a plain value for an optional of exactly its type, such as an
    // int for an optional int. The optional is made to hold one item, and that item is assigned.
    if (target.GetType()->kind != TypeKind::Optional || target.GetType()->element != value.GetType()) {
        throw std::invalid_argument("A " + value.GetType()->Name() + " cannot be stored in a " +
                                    target.GetType()->Name());
    }
    target.Resize(1);
    target.Item(0).Assign(value);
}

/// Makes the target, which is of the source's type, a clone of it.
void CloneInto(const Value& target, const Value& source, int maxDepth) {
    const TypeInfo& type = *source.GetType();
    // A negative depth moves away from 0 and so sets no limit. An object cloned at depth 3 has its
    // fields cloned at 1: an int is copied, while a list of ints gets the right length but default
    // elements, because those are at 0.
    if (maxDepth == 0) return ResetToDefault(target);
    switch (type.kind) {
        case TypeKind::Array:
        case TypeKind::List:
        case TypeKind::Optional:
            target.Resize(source.Count());
            for (size_t i = 0; i < source.Count(); ++i) {
                // An optional costs no depth of its own; only the elements of an array or list lie
                // one level deeper.
                CloneInto(target.Item(i), source.Item(i), type.kind == TypeKind::Optional ? maxDepth : maxDepth - 1);
            }
            break;
        case TypeKind::Owned: {
            const Value held = source.Item(0);
            if (!held || !held.GetType()->create) return ResetToDefault(target);
            // The new object is made from the type of the held one, which may derive from the
            // declared element type, hence the upcast. It must be adopted before it is filled,
            // because the next line clones into it through the target.
            type.adopt(target.Data(), held.GetType()->Upcast(held.GetType()->create(), *type.element));
            CloneInto(target.Item(0), held, maxDepth);
            break;
        }
        case TypeKind::Class:
            // Fields that are not serialised are not copied below, so the reset is what gives them
            // their defaults.
            ResetToDefault(target);
            CopySerializedFields(target, source, maxDepth - 1);
            break;
        // References land here too, so a clone refers to the same object as its source, and the
        // objects behind references are not cloned.
        default: target.Assign(source);
    }
}

}  // namespace

Value Dereference(const Value& value) {
    if (!value || !IsHolder(value.GetType()->kind)) return value;
    // A reference ends the unwrapping, while the content of an optional or owned pointer is
    // unwrapped again: an optional that holds a reference gives the object itself.
    return value.GetType()->kind == TypeKind::Reference ? Value::OfObject(value.AsObject())
                                                        : Dereference(value.Item(0));
}

const TypeInfo& Dereference(const TypeInfo& type) { return IsHolder(type.kind) ? Dereference(*type.element) : type; }

const FieldInfo* GetFieldInfo(const TypeInfo& type, std::string_view name) { return Dereference(type).FindField(name); }

const PropertyInfo* GetPropertyInfo(const TypeInfo& type, std::string_view name) {
    return Dereference(type).FindProperty(name);
}

bool HasFieldOrProperty(const TypeInfo& type, std::string_view name, const FieldTest& fieldTest,
                        const PropertyTest& propertyTest) {
    const FieldInfo* field = GetFieldInfo(type, name);
    // A field that fails its test does not settle the answer, as a property of the same name may
    // still pass.
    if (field && (!fieldTest || fieldTest(*field))) return true;
    const PropertyInfo* property = GetPropertyInfo(type, name);
    return property && (!propertyTest || propertyTest(*property));
}

bool HasFieldOrProperty(const Value& object, std::string_view name, const FieldTest& fieldTest,
                        const PropertyTest& propertyTest) {
    const Value held = Dereference(object);
    return held && HasFieldOrProperty(*held.GetType(), name, fieldTest, propertyTest);
}

bool HasFieldOrProperty(const TypeInfo& type, std::string_view name, const TypeInfo* memberType) {
    // Types are compared by identity, so a member of a derived type does not match its base type.
    const auto fits = [&](const auto& member) { return !memberType || member.type == memberType; };
    return HasFieldOrProperty(type, name, fits, fits);
}

bool HasFieldOrProperty(const Value& object, std::string_view name, const TypeInfo* memberType) {
    const Value held = Dereference(object);
    return held && HasFieldOrProperty(*held.GetType(), name, memberType);
}

const TypeInfo* GetFieldOrPropertyType(const TypeInfo& type, std::string_view name, bool logErrorIfNotFound) {
    if (const FieldInfo* field = GetFieldInfo(type, name)) return field->type;
    if (const PropertyInfo* property = GetPropertyInfo(type, name)) return property->type;
    if (logErrorIfNotFound) Log::Error(fmt::format("Property \"{0}\" not found on type {1}!", name, type.FullName()));
    return nullptr;
}

const TypeInfo* GetFieldOrPropertyType(const Value& object, std::string_view name, bool logErrorIfNotFound) {
    const Value held = Dereference(object);
    return held ? GetFieldOrPropertyType(*held.GetType(), name, logErrorIfNotFound) : nullptr;
}

Value GetFieldOrProperty(const Value& object, std::string_view name, bool logErrorIfNotFound) {
    const Value held = Dereference(object);
    const Value member = held ? held.Member(name) : Value();
    if (!member && logErrorIfNotFound) {
        Log::Error(fmt::format("Property \"{0}\" not found on {1}!", name, held ? held.ToString() : ""));
    }
    return member;
}

void SetFieldOrProperty(const Value& object, std::string_view name, const Value& value, bool logErrorIfNotFound) {
    const Value held = Dereference(object);
    // For a field this is a view, and storing into it changes the object. For a property it is a
    // copy, which the setter below must hand back through Set.
    const Value current = GetFieldOrProperty(held, name, logErrorIfNotFound);
    if (!current) return;
    const PropertyInfo* property =
        GetFieldInfo(*held.GetType(), name) ? nullptr : GetPropertyInfo(*held.GetType(), name);
    const auto onError = [&](const std::string& error) {
        if (logErrorIfNotFound) Log::Error(fmt::format("{}, Field={}, Target={}", error, name, held.ToString()));
    };
    // Refused before anything is stored. Like the other errors here, it is logged only when the
    // caller asked for logging.
    if (property && !property->set) return onError("Member is read-only!");

    const auto setter = [&](const Value& newValue) {
        Store(current, newValue);
        if (property) held.Set(*property, current);
    };
    SetMember(*current.GetType(), current, setter, value, onError);
}

void SetMember(const TypeInfo& memberType, const Value& currentValue, const std::function<void(const Value&)>& setter,
               const Value& value, const std::function<void(const std::string&)>& onError) {
    // Only the value's own type counts here: a list wrapped in an optional is passed to the setter
    // whole.
    if (!value || !IsArrayOrList(*value.GetType())) return setter(value);
    if (!IsArrayOrList(memberType)) {
        if (onError) onError("Member is not array/list!");
        return;
    }
    // Built aside, so that a member given its own list, or elements that do not fit, loses nothing.
    Value sequence = SetArrayOrListSize(memberType, {}, GetArrayOrListSize(value));
    for (size_t i = 0; i < value.Count(); ++i) Store(sequence.Item(i), value.Item(i));
    // A list is refilled where it stands, and the setter then receives that same list. An array,
    // or a list member without a current value, is given the new sequence.
    if (memberType.kind == TypeKind::List && currentValue) {
        Store(currentValue, sequence);
        sequence = currentValue;
    }
    setter(sequence);
}

bool IsArrayOrList(const TypeInfo& type) { return type.kind == TypeKind::Array || type.kind == TypeKind::List; }

bool IsArrayOrList(const Value& object) {
    const Value held = Dereference(object);
    return held && IsArrayOrList(*held.GetType());
}

const TypeInfo* GetArrayOrListElementType(const TypeInfo& type) { return IsArrayOrList(type) ? type.element : nullptr; }

int GetArrayOrListSize(const Value& object) {
    return IsArrayOrList(object) ? static_cast<int>(Dereference(object).Count()) : 0;
}

Value SetArrayOrListSize(const TypeInfo& type, const Value& object, int size) {
    // A type that is neither array nor list, or a size that already matches, returns the object
    // untouched.
    if (!IsArrayOrList(type) || (object && GetArrayOrListSize(object) == size)) return object;
    if (size < 0) throw std::invalid_argument("A size cannot be negative");
    // Callers must use the returned Value: when an array goes from 3 elements to 5, the result is
    // a new array and the old one is not changed.
    const Value sequence = object && type.kind == TypeKind::List ? object : Value::Create(type);
    sequence.Resize(size);
    return sequence;
}

Value SetArrayOrListSize(const Value& object, int size) {
    const Value held = Dereference(object);
    return held ? SetArrayOrListSize(*held.GetType(), held, size) : held;
}

Value GetArrayOrListElement(const Value& object, int index) {
    // Only the lower bound is tested here; an index past the end is left to Item.
    return index >= 0 && IsArrayOrList(object) ? Dereference(object).Item(index) : Value();
}

void SetArrayOrListElement(const Value& object, int index, const Value& value) {
    // An empty value resets the element to its default and does not remove it, so the size stays
    // the same.
    if (const Value element = GetArrayOrListElement(object, index)) Store(element, value);
}

bool Is(const TypeInfo& type, const TypeInfo& baseType) { return &type != &baseType && type.DerivesFrom(baseType); }

std::vector<const FieldInfo*> GetSerializedFields(const TypeInfo& type) {
    auto fields = type.Base() ? GetSerializedFields(*type.Base()) : std::vector<const FieldInfo*>();
    for (const FieldInfo& field : type.Described().fields) {
        // The pointers lead into the type's own description, so CopySerializedFields can recognise
        // a field by its address.
        if (field.isSerialised) fields.push_back(&field);
    }
    return fields;
}

Value CloneSerializedValue(const Value& value, int maxDepth) {
    // Depth 0 gives no value at all here, whereas deeper down it gives a default one.
    if (!value || maxDepth == 0) return {};
    const Value clone = Value::Create(*value.GetType());
    if (clone) CloneInto(clone, value, maxDepth);
    return clone;
}

bool CopySerializedFields(const Value& destination, const Value& source, int maxDepth) {
    const Value to = Dereference(destination);
    const Value from = Dereference(source);
    if (!to || !from || maxDepth == 0) return false;
    const auto targets = GetSerializedFields(*to.GetType());
    for (const FieldInfo* field : GetSerializedFields(*from.GetType())) {
        // Within one class a field is matched by identity, so a name used in both a base and a
        // derived class keeps its two fields apart. Between classes the first match in name and
        // type is taken, which is the most basic one.
        const auto target = std::ranges::find_if(targets, [&](const FieldInfo* each) {
            return to.GetType() == from.GetType() ? each == field
                                                  : each->name == field->name && each->type == field->type;
        });
        // Fields without a partner are skipped, and the destination's own extra fields keep their
        // values. A field that is its own source must be skipped too, because CloneInto may reset
        // the target before reading the source.
        if (target == targets.end() || to.Field(**target).Data() == from.Field(*field).Data()) continue;
        CloneInto(to.Field(**target), from.Field(*field), maxDepth - 1);
    }
    // True means that both objects were there and depth remained, even if no field matched.
    return true;
}

}  // namespace Extensions
