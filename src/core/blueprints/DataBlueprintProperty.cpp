/*
 * Stores a property's values in one of three plain lists and turns them into usable values on
 * reading. The FORMS table decides, for each value type, the stored type, the type a member must
 * have and the transform between them. GetValue joins these steps: it picks the list, takes an
 * item and transforms it. A scalar goes through this on each read, while an array is read once
 * into _cachedValues, so Initialize must run before _pValues has anything to show.
 */
#include "core/blueprints/DataBlueprintProperty.h"

#include "core/blueprints/DataBlueprintList.h"
#include "core/reflection/ReflectionExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

using namespace engine;

namespace DataBlueprints {

namespace {

using ValueType = DataBlueprintProperty::ValueType;

Value _valueTransformNull(const Value& stored) { return stored; }

Value _valueTransformToBool(const Value& stored) { return Value::Of(stored.AsInteger() != 0); }

template <class T>
Value _valueTransformToMotivaObject(const Value& stored) {
    // The stored value must hold a std::string, as it does in the rows of FORMS that use this;
    // TryGet's result is not checked. An empty path gives a null Ref without a load.
    const std::string& path = *stored.TryGet<std::string>();
    return Value::Of(path.empty() ? Ref<T>() : Resources::Load<T>(path));
}

/// How one value type is stored and read back.
struct Form {
    ValueType type;
    const TypeInfo& (*storedType)();
    const TypeInfo& (*systemType)();
    DataBlueprintProperty::DValueTransform transform;
};

// The middle columns differ where a transform changes the type: a Bool written as 1 is kept as an
// int and reads back as true. A Blueprint stays a name here, and TransformValueToBlueprint
// resolves it.
constexpr Form FORMS[] = {
    {ValueType::String, TypeOf<std::string>, TypeOf<std::string>, _valueTransformNull},
    {ValueType::Int, TypeOf<int>, TypeOf<int>, _valueTransformNull},
    {ValueType::Float, TypeOf<float>, TypeOf<float>, _valueTransformNull},
    {ValueType::Bool, TypeOf<int>, TypeOf<bool>, _valueTransformToBool},
    {ValueType::Prefab, TypeOf<std::string>, TypeOf<Ref<SceneObject>>, _valueTransformToMotivaObject<SceneObject>},
    {ValueType::Texture, TypeOf<std::string>, TypeOf<Ref<Texture>>, _valueTransformToMotivaObject<Texture>},
    {ValueType::AudioClip, TypeOf<std::string>, TypeOf<Ref<AudioClip>>, _valueTransformToMotivaObject<AudioClip>},
    {ValueType::Blueprint, TypeOf<std::string>, TypeOf<std::string>, _valueTransformNull},
};

// Null for a number that has no row, such as 5, which ValueType leaves out.
const Form* FormOf(ValueType type) {
    const auto found = std::ranges::find(FORMS, type, &Form::type);
    return found != std::end(FORMS) ? found : nullptr;
}

}  // namespace

// Keeps the owner's address, so the owner must outlive this property and stay where it is.
void DataBlueprintProperty::Initialize(const IBlueprint& owner) {
    _blueprint = &owner;
    InitialiseCachedValues();
}

// The cache is a copy: call this again after changing an array's stored values, or _pValues gives
// the old ones.
void DataBlueprintProperty::InitialiseCachedValues() {
    // Scalars are read afresh each time, so their resources need not be loaded yet.
    if (_isArray) _cachedValues.InitialiseValues(*this);
}

Value DataBlueprintProperty::_pValue() const {
    if (!_isArray) return GetValue(0, true);
    Log::Error("[DataBlueprintPropery] Using _pValue when property is array.  Use _pValues instead");
    return {};
}

const DataBlueprintProperty::CachedObjectList* DataBlueprintProperty::_pValues() const {
    if (_isArray) return &_cachedValues;
    Log::Error("[DataBlueprintPropery] Using _pValues when property is not array.  Use _pValue instead");
    return nullptr;
}

Value DataBlueprintProperty::GetValueList(ValueType type) const {
    const Form* form = FormOf(type);
    if (!form) {
        Log::Error("[Blueprint] No value list for type: " + EnumName(type));
        return {};
    }
    auto& self = const_cast<DataBlueprintProperty&>(*this);
    // Type infos are compared by address. Bool is stored as int, so it shares _valuesInt with Int;
    // what is neither int nor Float is text. The views come from a const method through a
    // const_cast, so nothing may be written through them.
    if (&form->storedType() == &TypeOf<int>()) return Value::View(self._valuesInt);
    return type == ValueType::Float ? Value::View(self._valuesFloat) : Value::View(self._valuesString);
}

Value DataBlueprintProperty::GetValue(int index, bool transform) const {
    const Value list = GetValueList(_valueType);
    if (!list) {
        Log::Error("[Blueprints] No value list for type: " + EnumName(_valueType));
        return GetDefaultValue(_valueType, transform);
    }
    const Value stored = list.Item(index);
    // An index out of range gives no value, which is returned untransformed, because the
    // transforms expect a stored int or text to read.
    return stored && transform ? GetValueTransformTo(_valueType)(stored) : stored;
}

void DataBlueprintProperty::GetValues(std::vector<Value>& values, bool transform) const {
    values.resize(GetValueList(_valueType).Count());
    for (size_t i = 0; i < values.size(); ++i) values[i] = GetValue(static_cast<int>(i), transform);
}

Value DataBlueprintProperty::GetDefaultValue(ValueType type, bool transform) {
    const Form* form = FormOf(type);
    if (!form) return {};
    // Starts from the stored type, not the member's, because that is what the transform takes: an
    // int for a Bool, a path for a Prefab.
    const Value stored = Value::Create(form->storedType());
    return transform ? form->transform(stored) : stored;
}

// An unknown type gets the transform that changes nothing, so the result can be called without a
// null check.
DataBlueprintProperty::DValueTransform DataBlueprintProperty::GetValueTransformTo(ValueType type) {
    const Form* form = FormOf(type);
    return form ? form->transform : _valueTransformNull;
}

// Null when the value is not text, when the property has no owner yet, when the owner has no list,
// or when the list lacks the name.
const DataBlueprint* DataBlueprintProperty::TransformValueToBlueprint(const Value& value) const {
    const auto* name = value.TryGet<std::string>();
    const IDataBlueprintList* list = _blueprint ? _blueprint->_pBlueprintList() : nullptr;
    return name && list ? list->GetBlueprint(*name) : nullptr;
}

const TypeInfo* DataBlueprintProperty::_pSystemType() const {
    const Form* form = FormOf(_valueType);
    return form ? &form->systemType() : nullptr;
}

// An exact match of type infos: a Bool array fits a list of bool but not of int, while String and
// Blueprint both fit std::string.
bool DataBlueprintProperty::DoesMatchSystemType(const TypeInfo& memberType) const {
    const TypeInfo* type = _isArray ? Extensions::GetArrayOrListElementType(memberType) : &memberType;
    // Unwrapped after the array step, so a list of optional texts matches a text array too.
    if (type == &TypeOf<std::optional<std::string>>()) type = type->element;  // a text that may be null
    return type && type == _pSystemType();
}

}  // namespace DataBlueprints
