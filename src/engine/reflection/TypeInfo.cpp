/*
 * Answers questions about a described class: its readable name, its bases and its members.
 * Descriptions are made lazily, as Described runs the class's describe function on first use and
 * TypeBuilder stores what that declares. Lookups by name then follow the chain of bases, as does
 * Upcast when it adjusts a pointer.
 */
#include "engine/reflection/TypeInfo.h"

#include <cxxabi.h>

#include <unordered_map>

#include "engine/base/Text.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// Turns engine::(anonymous namespace)::Door into engine.Door. The demangled text is allocated with
// malloc, hence std::free; if demangling fails, the raw name serves.
std::string FullNameOf(const std::type_info& id) {
    if (id == typeid(std::string)) return "string";
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(id.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return Replace(Replace(name ? name.get() : id.name(), "(anonymous namespace)::", ""), "::", ".");
}

std::string WithoutNamespace(const std::string& fullName) {
    // The search for a dot runs back from the first '<', so engine.Range<engine.Vector3> gives
    // Range<engine.Vector3>. With no dot, npos + 1 wraps to 0 and the whole name stays.
    return fullName.substr(fullName.rfind('.', fullName.find('<')) + 1);
}

template <class Info>
const Info* Named(const std::vector<Info>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Info::name);
    return found != members.end() ? &*found : nullptr;
}

}  // namespace

std::string TypeInfo::Name() const { return WithoutNamespace(FullName()); }

std::string TypeInfo::FullName() const { return FullNameOf(*id); }

bool TypeInfo::DerivesFrom(const TypeInfo& base) const {
    return this == &base || (Base() && Base()->DerivesFrom(base));
}

const TypeInfo::Members& TypeInfo::Described() const {
    // The flag is set before describe runs, so a nested call gets the members gathered so far
    // instead of recursing without end.
    if (!std::exchange(_isDescribed, true) && describe) describe(const_cast<TypeInfo&>(*this));
    return _members;
}

// Bases are asked first, so an inherited field wins over one of the same name here; FindMethod
// does the opposite, letting a class replace its base's method.
const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const FieldInfo* inherited = Base() ? Base()->FindField(name) : nullptr;
    return inherited ? inherited : Named(Described().fields, name);
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const {
    const PropertyInfo* inherited = Base() ? Base()->FindProperty(name) : nullptr;
    return inherited ? inherited : Named(Described().properties, name);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    const MethodInfo* own = Named(Described().methods, name);
    return own || !Base() ? own : Base()->FindMethod(name);
}

// Adds up the base offsets on the way: with a base 16 bytes in, address 1000 becomes 1016 before
// the next step.
void* TypeInfo::Upcast(void* object, const TypeInfo& base) const {
    if (this == &base) return object;
    if (!Base()) throw std::logic_error("The class's Describe must name its base, on the way to " + base.Name());
    return Base()->Upcast(static_cast<char*>(object) + _members.baseOffset, base);
}

TypeInfo::Members& TypeBuilder::Members(const std::source_location& where) {
    if (_type._members.where.line() == 0) _type._members.where = where;
    return _type._members;
}

void TypeBuilder::AddField(const char* name, const TypeInfo& type, ptrdiff_t offset, bool isSerialised,
                           const std::source_location& where) {
    Members(where).fields.push_back({name, &type, &_type, offset, isSerialised});
}

// The reference holds only until another field is added, since the vector may then move.
FieldInfo& TypeBuilder::LastField() {
    if (_type._members.fields.empty()) throw std::logic_error(_type.Name() + ": a limit needs a field before it");
    return _type._members.fields.back();
}

const TypeInfo* Object::Class() const { return FindClass(typeid(*this)); }

std::string Object::ClassName() const {
    // Screens are asked their names in every frame, and demangling a name costs far more than looking it up.
    thread_local std::unordered_map<const std::type_info*, std::string> names;
    // The map is per thread, so it needs no lock. Going by typeid also names classes that were
    // never registered.
    const std::type_info& type = typeid(*this);
    if (const auto found = names.find(&type); found != names.end()) return found->second;
    return names.emplace(&type, WithoutNamespace(FullNameOf(type))).first->second;
}

}  // namespace engine
