/// What the engine knows of a C++ type at run time.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"

namespace engine {

class DataNode;
class DataReader;
class TypeInfo;
class Value;
template <class T>
class Type;

enum class TypeKind {
    Bool,
    Integer,    // any width or sign
    Real,       // float or double
    String,     // std::string
    Enum,       // names are known for an ENGINE_ENUM
    Class,      // described by its fields
    Reference,  // Ref<element>
    Array,      // Array<element>
    List,       // std::vector<element>
    Optional,   // std::optional<element>
    Owned,      // std::unique_ptr<element>, which may hold a registered subclass
};

/// A sequence that is replaced as a whole, where that differs from a list that is refilled.
template <class T>
struct Array : std::vector<T> {
    using std::vector<T>::vector;
    Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};

/// A bool that a reflected sequence can hold.
struct Flag {
    Flag(bool value = false) : value(value) {}
    operator bool() const { return value; }

    bool value;
};

struct FieldInfo {
    std::string name;
    const TypeInfo* type;
    /// The class that declares it, and the offset within that class.
    const TypeInfo* owner;
    ptrdiff_t offset;
    /// False for run-time state, which can be inspected but is neither loaded nor copied.
    bool isSerialised;
    /// The numbers that data may give it (or each of its items), both ends included. See Type::Within.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
    /// Least itself is refused. See Type::Above.
    bool isAbove = false;
    /// Why they are so limited, told when one is refused; empty when it goes without saying.
    std::string why;
    /// The kind of thing that it names, or each of its items names, such as "sound group"; empty when none. See
    /// DataLimits.h.
    std::string names;
};

/// The functions take the address of an `owner`.
struct PropertyInfo {
    std::string name;
    const TypeInfo* type;
    const TypeInfo* owner;
    std::function<Value(void* object)> get;
    /// Empty when the property is read-only.
    std::function<void(void* object, const Value& value)> set;
};

struct MethodInfo {
    std::string name;
    /// None when it takes no argument.
    const TypeInfo* argument;
    const TypeInfo* owner;
    std::function<void(void* object, const Value& argument)> call;
};

/// A static function. Cast `address` back to the pointer type that `signature` names.
struct FunctionInfo {
    std::string name;
    const std::type_info* signature;
    void (*address)();
};

/// There is one for each type, so they compare by address. Get one with TypeOf<T>() or Object::Class().
class TypeInfo {
public:
    /// What a class says of itself; gathered on first use.
    struct Members {
        const TypeInfo* base = nullptr;
        ptrdiff_t baseOffset = 0;
        std::vector<FieldInfo> fields;
        std::vector<PropertyInfo> properties;
        std::vector<MethodInfo> methods;
        std::vector<FunctionInfo> functions;
        std::vector<std::pair<const std::type_info*, void (*)()>> constructors;
        std::function<bool(void* object, const DataNode& node, DataReader& reader)> read;
        /// See Type::WholeRows.
        bool hasWholeRows = false;
        /// Where its Describe is written; line 0 when it has none of its own.
        std::source_location where;
    };

    /// "BrakeLight", "float".
    std::string Name() const;
    /// With its namespaces, joined by dots: "TavrinActor.ActorLogicBase".
    std::string FullName() const;

    const TypeInfo* Base() const { return Described().base; }
    /// True for the type itself too.
    bool DerivesFrom(const TypeInfo& base) const;
    /// The members that this class itself declares.
    const Members& Described() const;
    /// These search the most basic class first.
    const FieldInfo* FindField(std::string_view name) const;
    const PropertyInfo* FindProperty(std::string_view name) const;
    /// Searches this class first.
    const MethodInfo* FindMethod(std::string_view name) const;
    /// The address of the part of an instance that is a `base`.
    void* Upcast(void* object, const TypeInfo& base) const;

    TypeKind kind = TypeKind::Class;
    const std::type_info* id = nullptr;
    size_t size = 0;
    bool isSigned = false;
    /// Of a reference, sequence, optional or owned pointer.
    const TypeInfo* element = nullptr;
    const EnumTable* enumTable = nullptr;

    // Raw operations, none where the type lacks them. Value wraps them safely.
    void* (*create)() = nullptr;
    void (*destroy)(void* value) = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    Object* (*toObject)(void* value) = nullptr;     // of a class derived from Object; of a reference, its target
    void* (*fromObject)(Object* object) = nullptr;  // of a polymorphic class: the object as one, or none
    void (*setTarget)(void* reference, Object* target) = nullptr;
    size_t (*count)(const void* container) = nullptr;  // optionals and owned pointers count 0 or 1
    void (*resize)(void* container, size_t count) = nullptr;
    Value (*item)(void* container, size_t index) = nullptr;
    void (*adopt)(void* owned, void* element) = nullptr;
    void (*describe)(TypeInfo& type) = nullptr;

private:
    friend class TypeBuilder;

    mutable Members _members;
    mutable bool _isDescribed = false;
};

/// The registered class of that name, with or without its namespace; none when there is no such class.
const TypeInfo* FindClass(std::string_view name);
const TypeInfo* FindClass(const std::type_info& id);

}  // namespace engine
