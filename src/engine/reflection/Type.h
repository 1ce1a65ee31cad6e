/// How a class describes itself. Include this in the .cpp that defines Describe; a header only declares Type.
///
///     void BrakeLight::Describe(engine::Type<BrakeLight>& type) {
///         type.Base<VehicleLight>().Field("_period", &BrakeLight::_period).Method("Flash", &BrakeLight::Flash);
///     }
///
/// A class without a Describe of its own has that of its nearest described base. A struct used as a field needs only
/// a Describe (or a free `void Describe(Type<S>&)` beside it); a class named in data is also added to the Registry.
#pragma once

#include <optional>
#include <source_location>
#include <type_traits>

#include "engine/reflection/Value.h"

namespace engine {

template <class T>
class Type;

/// The part of Type that does not depend on the class.
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& type) : _type(type) {}

protected:
    /// The field that was named last.
    FieldInfo& LastField();
    /// Each call passes the place it is written, so that the class's Describe can be found; the first counts.
    TypeInfo::Members& Members(const std::source_location& where);
    void AddField(const char* name, const TypeInfo& type, ptrdiff_t offset, bool isSerialised,
                  const std::source_location& where);

    TypeInfo& _type;
};

namespace detail {

template <class Method>
struct MethodTraits;
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...)> {
    static_assert(sizeof...(A) <= 1, "A reflected method takes at most one argument");
    using Argument = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A..., void>>>;
};
template <class C, class R, class... A>
struct MethodTraits<R (C::*)(A...) const> : MethodTraits<R (C::*)(A...)> {};

/// Storage for measuring offsets; no T ever lives in it.
template <class T>
T* Probe() {
    alignas(64) static char storage[64];
    return reinterpret_cast<T*>(storage);
}

inline ptrdiff_t Offset(const void* whole, const void* part) {
    return static_cast<const char*>(part) - static_cast<const char*>(whole);
}

void ConvertArgument(const Value& target, const Value& source);

template <class T>
T Unbox(const Value& value) {
    T result{};
    ConvertArgument(Value::View(result), value);
    return result;
}

}  // namespace detail

template <class T>
class Type : public TypeBuilder {
public:
    using TypeBuilder::TypeBuilder;

    /// Names the base class, whose members this class then has too. Needless when that is Component or Asset.
    template <class B>
    __attribute__((no_sanitize("undefined"))) Type& Base(std::source_location where = std::source_location::current()) {
        Members(where).base = &TypeOf<B>();
        Members(where).baseOffset = detail::Offset(detail::Probe<T>(), static_cast<B*>(detail::Probe<T>()));
        return *this;
    }

    /// A field that data files set, blueprints fill and copies take over.
    template <class F, class C>
    Type& Field(const char* name, F C::*field, std::source_location where = std::source_location::current()) {
        AddField(name, TypeOf<F>(), OffsetOf<F>(field), true, where);
        return *this;
    }

    /// Of the field named last: a number that data gives it, or any of its items, must be from least to most; `why`
    /// tells a contributor who gives another why, where the limit does not go without saying.
    Type& Within(double least, double most = std::numeric_limits<double>::infinity(), std::string why = "") {
        LastField().least = least;
        LastField().most = most;
        LastField().why = std::move(why);
        return *this;
    }

    /// Of the field named last: a number that data gives it must be greater than least, as a divisor must be.
    Type& Above(double least, std::string why = "") {
        Within(least, std::numeric_limits<double>::infinity(), std::move(why));
        LastField().isAbove = true;
        return *this;
    }

    /// Of the field named last: it holds the name of a thing of that kind, or a list of them, which must exist when
    /// data gives one. The kinds are in DataLimits.h.
    Type& Naming(std::string kind) {
        LastField().names = std::move(kind);
        return *this;
    }

    /// Run-time state: found by name, but neither loaded nor copied.
    template <class F, class C>
    Type& State(const char* name, F C::*field, std::source_location where = std::source_location::current()) {
        AddField(name, TypeOf<F>(), OffsetOf<F>(field), false, where);
        return *this;
    }

    /// A value behind a getter and, optionally, a setter (methods, or lambdas taking T& first). Data files and
    /// animation clips may set it; copies do not take it over.
    template <class Getter, class Setter = std::nullptr_t>
    Type& Property(const char* name, Getter get, Setter set = nullptr,
                   std::source_location where = std::source_location::current()) {
        using P = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        PropertyInfo property{name, &TypeOf<P>(), &_type,
                              [get](void* object) { return Value::Of<P>(std::invoke(get, *static_cast<T*>(object))); }};
        if constexpr (!std::is_null_pointer_v<Setter>) {
            property.set = [set](void* object, const Value& value) {
                std::invoke(set, *static_cast<T*>(object), detail::Unbox<P>(value));
            };
        }
        Members(where).properties.push_back(std::move(property));
        return *this;
    }

    /// A method of at most one argument, for messages, button bindings, animation events and delayed calls.
    template <class M>
    Type& Method(const char* name, M method, std::source_location where = std::source_location::current()) {
        using A = typename detail::MethodTraits<M>::Argument;
        if constexpr (std::is_void_v<A>) {
            Members(where).methods.push_back({name, nullptr, &_type, [method](void* object, const Value&) {
                                                  (static_cast<T*>(object)->*method)();
                                              }});
        } else {
            Members(where).methods.push_back(
                {name, &TypeOf<A>(), &_type, [method](void* object, const Value& argument) {
                     (static_cast<T*>(object)->*method)(detail::Unbox<A>(argument));
                 }});
        }
        return *this;
    }

    /// A static function.
    template <class R, class... A>
    Type& Function(const char* name, R (*function)(A...),
                   std::source_location where = std::source_location::current()) {
        Members(where).functions.push_back({name, &typeid(function), reinterpret_cast<void (*)()>(function)});
        return *this;
    }

    /// Lets CreateByName<B, Args...> make this class.
    template <class B, class... Args>
    Type& Constructor(std::source_location where = std::source_location::current()) {
        std::unique_ptr<B> (*make)(Args...) = [](Args... args) -> std::unique_ptr<B> {
            return std::make_unique<T>(args...);
        };
        Members(where).constructors.emplace_back(&typeid(make), reinterpret_cast<void (*)()>(make));
        return *this;
    }

    /// A written form of its own: `bool read(T&, const DataNode&, DataReader&)`; false leaves the node to the usual
    /// reading by fields. What it stores must be in fields, or copies of a template will lack it.
    template <class Read>
    Type& Reader(Read read, std::source_location where = std::source_location::current()) {
        Members(where).read = [read](void* object, const DataNode& node, DataReader& reader) {
            return read(*static_cast<T*>(object), node, reader);
        };
        return *this;
    }

    /// Written as an array of its fields, it gives all of them: a row that stops short is refused, where a field left
    /// at its default would pass for a value written.
    Type& WholeRows(std::source_location where = std::source_location::current()) {
        Members(where).hasWholeRows = true;
        return *this;
    }

private:
    template <class F>
    __attribute__((no_sanitize("undefined"))) static ptrdiff_t OffsetOf(F T::*field) {
        return detail::Offset(detail::Probe<T>(), &(detail::Probe<T>()->*field));
    }
};

namespace detail {

/// Describes the vectors, colours, curves and so on of engine/math, and leaves any other type as it is.
void DescribeMathType(TypeInfo& type);

template <class B>
B* DescribedClass(void (*)(Type<B>&));

template <class T>
void DescribeClass(TypeInfo& info) {
    Type<T> type(info);
    if constexpr (requires { T::Describe(type); }) {
        if constexpr (requires { typename T::ReflectionRoot; }) {
            if constexpr (!std::is_same_v<T, typename T::ReflectionRoot>) {
                type.template Base<typename T::ReflectionRoot>(std::source_location());
            }
        }
        T::Describe(type);
    } else if constexpr (requires { DescribedClass(&T::Describe); }) {
        type.template Base<std::remove_pointer_t<decltype(DescribedClass(&T::Describe))>>(std::source_location());
    } else if constexpr (requires { Describe(type); }) {
        Describe(type);
    } else {
        DescribeMathType(info);
    }
}

/// Views the object behind a pointer as its registered most-derived class, or else as a `declared`.
Value ViewDerived(const TypeInfo& declared, void* object, const std::type_info& actual, void* mostDerived);

template <class T>
struct Shape {
    static void Fill(TypeInfo& type) {
        if constexpr (std::is_same_v<T, bool>) {
            type.kind = TypeKind::Bool;
        } else if constexpr (std::is_integral_v<T>) {
            type.kind = TypeKind::Integer;
            type.isSigned = std::is_signed_v<T>;
        } else if constexpr (std::is_floating_point_v<T>) {
            type.kind = TypeKind::Real;
        } else if constexpr (std::is_same_v<T, std::string>) {
            type.kind = TypeKind::String;
        } else if constexpr (std::is_enum_v<T>) {
            type.kind = TypeKind::Enum;
            type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
            if constexpr (NamedEnum<T>) type.enumTable = &EnumTableOf<T>();
        } else {
            static_assert(std::is_class_v<T>, "This type cannot be reflected");
            type.describe = &DescribeClass<T>;
            if constexpr (std::is_polymorphic_v<T>) {
                type.fromObject = [](Object* object) -> void* { return dynamic_cast<T*>(object); };
            }
            if constexpr (std::is_base_of_v<Object, T>) {
                type.toObject = [](void* value) -> Object* { return static_cast<T*>(value); };
            }
        }
        if constexpr (!std::is_class_v<T> || std::is_same_v<T, std::string>) {
            type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
    }
};

template <class T>
struct Shape<Ref<T>> {
    static void Fill(TypeInfo& type) {
        type.kind = TypeKind::Reference;
        type.element = &TypeOf<std::remove_const_t<T>>();
        type.toObject = [](void* value) {
            return const_cast<Object*>(dynamic_cast<const Object*>(static_cast<Ref<T>*>(value)->Get()));
        };
        type.setTarget = [](void* value, Object* target) { *static_cast<Ref<T>*>(value) = dynamic_cast<T*>(target); };
    }
};

template <class Sequence, TypeKind kind>
struct SequenceShape {
    static void Fill(TypeInfo& type) {
        using Element = typename Sequence::value_type;
        type.kind = kind;
        type.element = &TypeOf<Element>();
        type.count = [](const void* value) { return static_cast<const Sequence*>(value)->size(); };
        type.resize = [](void* value, size_t count) { static_cast<Sequence*>(value)->resize(count); };
        static_assert(!std::is_same_v<Element, bool>, "Packed bits have no address: use a sequence of engine::Flag");
        type.item = [](void* value, size_t index) { return Value::View((*static_cast<Sequence*>(value))[index]); };
    }
};
template <class T>
struct Shape<std::vector<T>> : SequenceShape<std::vector<T>, TypeKind::List> {};
template <class T>
struct Shape<Array<T>> : SequenceShape<Array<T>, TypeKind::Array> {};

template <class T>
struct Shape<std::optional<T>> {
    static void Fill(TypeInfo& type) {
        using Optional = std::optional<T>;
        type.kind = TypeKind::Optional;
        type.element = &TypeOf<T>();
        type.count = [](const void* value) -> size_t { return static_cast<const Optional*>(value)->has_value(); };
        type.resize = [](void* value, size_t count) {
            Optional& optional = *static_cast<Optional*>(value);
            if (count == 0) optional.reset();
            if (count != 0 && !optional) optional.emplace();
        };
        type.item = [](void* value, size_t) { return Value::View(**static_cast<Optional*>(value)); };
    }
};

template <class T>
struct Shape<std::unique_ptr<T>> {
    static void Fill(TypeInfo& type) {
        using Pointer = std::unique_ptr<T>;
        type.kind = TypeKind::Owned;
        type.element = &TypeOf<T>();
        type.count = [](const void* value) -> size_t { return *static_cast<const Pointer*>(value) != nullptr; };
        type.adopt = [](void* value, void* element) { static_cast<Pointer*>(value)->reset(static_cast<T*>(element)); };
        type.item = [](void* value, size_t) {
            T* object = static_cast<Pointer*>(value)->get();
            if constexpr (std::is_polymorphic_v<T>) {
                return ViewDerived(TypeOf<T>(), object, typeid(*object), dynamic_cast<void*>(object));
            } else {
                return Value::View(*object);
            }
        };
    }
};

template <class T>
void MakeCreatable(TypeInfo& type) {
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { std::default_delete<T>()(static_cast<T*>(value)); };
    }
}

template <class T>
TypeInfo& MutableTypeOf() {
    static TypeInfo& type = *[] {
        static TypeInfo made;
        made.id = &typeid(T);
        made.size = sizeof(T);
        Shape<T>::Fill(made);
        if constexpr (!std::is_polymorphic_v<T>) MakeCreatable<T>(made);
        return &made;
    }();
    return type;
}

}  // namespace detail

template <class T>
const TypeInfo& TypeOf() {
    if constexpr (std::is_same_v<T, Flag>) {
        return detail::MutableTypeOf<bool>();
    } else {
        return detail::MutableTypeOf<T>();
    }
}

/// Makes the registered class of that name, which must offer Constructor<Base, Args...>(); else none.
template <class Base, class... Args>
std::unique_ptr<Base> CreateByName(std::string_view className, std::type_identity_t<Args>... args) {
    using Make = std::unique_ptr<Base> (*)(Args...);
    if (const TypeInfo* type = FindClass(className)) {
        for (const auto& [signature, make] : type->Described().constructors) {
            if (*signature == typeid(Make)) return reinterpret_cast<Make>(make)(args...);
        }
    }
    return nullptr;
}

}  // namespace engine
