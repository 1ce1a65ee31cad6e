/*
 * Looks up a blueprint's properties, its own and those inherited from its parents, and reads them
 * as typed values. The TryGet methods find a property by name and pass it to ReadScalar or
 * ReadArray, which check its type; the plain getters wrap them through ResultOf and drop the
 * success flag. Parents are found by name through the list given to OnBlueprintManagerInitialise,
 * so before that call a blueprint sees just its own properties.
 */
#include "core/blueprints/DataBlueprint.h"

#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "engine/reflection/Type.h"

using GameDefines::GlobalDefines;

namespace DataBlueprints {

namespace {

using ValueType = DataBlueprintProperty::ValueType;

// Searches from the blueprint upwards, so the nearest definition hides those further up. The key
// is a pointer to a data member, which lets one search serve both property names and member names.
// The result points into the owning blueprint's properties and lasts only as long as they do.
const DataBlueprintProperty* FindProperty(const DataBlueprint* blueprint, std::string DataBlueprintProperty::*key,
                                          std::string_view text, bool includeAncestors) {
    for (; blueprint; blueprint = includeAncestors ? blueprint->GetParent() : nullptr) {
        const auto& own = blueprint->_pPropertiesReadOnly();
        if (const auto found = std::ranges::find(own, text, key); found != own.end()) return &*found;
    }
    return nullptr;
}

// A missing property, another type and an empty value all give the fallback and false. T must be
// the C++ type in which values of this ValueType are held, since TryGet is followed unchecked:
// Blueprint, for example, goes with std::string. The type_identity_t keeps the fallback out of
// deduction, so a literal "" can be passed for a string.
template <class T>
bool ReadScalar(const DataBlueprintProperty* property, ValueType type, T& result, std::type_identity_t<T> fallback) {
    const engine::Value value = property && property->_pValueType() == type ? property->_pValue() : engine::Value();
    result = value ? *value.TryGet<T>() : fallback;
    return static_cast<bool>(value);
}

template <class T>
bool ReadArray(const DataBlueprintProperty* property, ValueType type, std::vector<T>& results) {
    // Cleared first, so a failure leaves no old values behind. An empty array also gives an empty
    // result, but returns true.
    results.clear();
    if (!property || property->_pValueType() != type || !property->_pIsArray()) return false;
    for (const engine::Value& value : *property->_pValues()) results.push_back(*value.TryGet<T>());
    return true;
}

template <class T>
T ResultOf(const DataBlueprint& blueprint, bool (DataBlueprint::*tryGet)(std::string_view, T&) const,
           std::string_view name) {
    // The flag is dropped, so a caller cannot tell a fallback from a real value that equals it.
    // For int, float and string a failure gives the GlobalDefines constant that the TryGet method
    // sets, not this initial value.
    T value{};
    (blueprint.*tryGet)(name, value);
    return value;
}

}  // namespace

void DataBlueprint::OnBlueprintManagerInitialise(const IDataBlueprintList& list) {
    // Kept as a bare pointer, so the list must outlive the blueprint and stay where it is.
    _blueprintList = &list;
    for (DataBlueprintProperty& property : _properties) property.OnBlueprintManagerInitialise(*this);
}

const DataBlueprint* DataBlueprint::GetParent() const {
    return _blueprintList ? _blueprintList->GetBlueprint(_parentBlueprintName) : nullptr;
}

bool DataBlueprint::HasBlueprintAsAncestor(const DataBlueprint* other) const {
    // Starts at the blueprint itself, which therefore counts as its own ancestor; ReadersOf relies
    // on this. Parents must not form a ring, or the walk would not end.
    for (const DataBlueprint* blueprint = this; blueprint; blueprint = blueprint->GetParent()) {
        if (blueprint == other) return true;
    }
    return false;
}

const DataBlueprintProperty* DataBlueprint::GetProperty(std::string_view name, bool includeAncestors) const {
    return FindProperty(this, &DataBlueprintProperty::_name, name, includeAncestors);
}

const DataBlueprintProperty* DataBlueprint::GetPropertyByObjectMemberName(std::string_view memberName,
                                                                          bool includeAncestors) const {
    // An empty text would otherwise match a property whose member name is empty.
    if (memberName.empty()) return nullptr;
    return FindProperty(this, &DataBlueprintProperty::_objectMemberName, memberName, includeAncestors);
}

// Ancestors' properties come first and the blueprint's own last. If the parent has hp and speed
// and the child has hp and armour, false gives the parent's speed, then the child's hp and armour;
// true gives all four, with the parent's hp ahead of the child's.
DataBlueprint::Properties DataBlueprint::GetAllProperties(bool includeInheritedDuplicates) const {
    const DataBlueprint* parent = GetParent();
    Properties all = parent ? parent->GetAllProperties(includeInheritedDuplicates) : Properties();
    if (!includeInheritedDuplicates) {
        std::erase_if(all,
                      [&](const DataBlueprintProperty* inherited) { return GetProperty(inherited->_name, false); });
    }
    for (const DataBlueprintProperty& property : _properties) all.push_back(&property);
    return all;
}

// Gives the furthest ancestor that defines the property itself, passing over any in between that
// do not. When no ancestor defines it the result is this blueprint, even if it lacks the property
// too.
const DataBlueprint* DataBlueprint::GetRootPropertyOwner(std::string_view propertyName) const {
    const DataBlueprint* owner = this;
    for (const DataBlueprint* ancestor = GetParent(); ancestor; ancestor = ancestor->GetParent()) {
        if (ancestor->GetProperty(propertyName, false)) owner = ancestor;
    }
    return owner;
}

int DataBlueprint::GetInt(std::string_view name) const { return ResultOf(*this, &DataBlueprint::TryGetInt, name); }
float DataBlueprint::GetFloat(std::string_view name) const {
    return ResultOf(*this, &DataBlueprint::TryGetFloat, name);
}
bool DataBlueprint::GetBool(std::string_view name) const { return ResultOf(*this, &DataBlueprint::TryGetBool, name); }

std::string DataBlueprint::GetString(std::string_view name) const {
    return ResultOf(*this, &DataBlueprint::TryGetString, name);
}

const DataBlueprint* DataBlueprint::GetBlueprint(std::string_view name) const {
    return ResultOf(*this, &DataBlueprint::TryGetBlueprint, name);
}

bool DataBlueprint::TryGetInt(std::string_view name, int& value) const {
    return ReadScalar(GetProperty(name), ValueType::Int, value, GlobalDefines::INVALID_INT);
}

bool DataBlueprint::TryGetFloat(std::string_view name, float& value) const {
    return ReadScalar(GetProperty(name), ValueType::Float, value, GlobalDefines::INVALID_FLOAT);
}

bool DataBlueprint::TryGetString(std::string_view name, std::string& value) const {
    return ReadScalar(GetProperty(name), ValueType::String, value, GlobalDefines::INVALID_STRING);
}

bool DataBlueprint::TryGetBool(std::string_view name, bool& value) const {
    return ReadScalar(GetProperty(name), ValueType::Bool, value, false);
}

bool DataBlueprint::TryGetBlueprint(std::string_view name, const DataBlueprint*& value) const {
    std::string blueprintName;
    const bool isNamed = ReadScalar(GetProperty(name), ValueType::Blueprint, blueprintName, "");
    // False therefore covers two cases, a property that cannot be read and a name that belongs to
    // no blueprint; the value is null in both.
    value = isNamed ? BlueprintManager::GetBlueprint(blueprintName) : nullptr;
    return value != nullptr;
}

bool DataBlueprint::TryGetIntArray(std::string_view name, std::vector<int>& values) const {
    return ReadArray(GetProperty(name), ValueType::Int, values);
}

bool DataBlueprint::TryGetFloatArray(std::string_view name, std::vector<float>& values) const {
    return ReadArray(GetProperty(name), ValueType::Float, values);
}

bool DataBlueprint::TryGetStringArray(std::string_view name, std::vector<std::string>& values) const {
    return ReadArray(GetProperty(name), ValueType::String, values);
}

bool DataBlueprint::TryGetBoolArray(std::string_view name, std::vector<bool>& values) const {
    return ReadArray(GetProperty(name), ValueType::Bool, values);
}

// Gives the names as written and does not look them up, so a name in the result may belong to no
// blueprint.
bool DataBlueprint::TryGetBlueprintNameArray(std::string_view name, std::vector<std::string>& values) const {
    return ReadArray(GetProperty(name), ValueType::Blueprint, values);
}

}  // namespace DataBlueprints
