/// One typed value, or array of values, of a blueprint.
#pragma once

#include <string>
#include <vector>

#include "engine/reflection/Value.h"

namespace DataBlueprints {

class DataBlueprint;
class IDataBlueprintList;

/// Values read back as std::string, int, float, bool, or a Ref to a SceneObject, Texture or AudioClip.
class DataBlueprintProperty {
public:
    ENGINE_NESTED_ENUM(ValueType, String = 3, Int = 4, Float = 6, Bool = 7, Prefab = 8, Texture = 9, AudioClip = 10,
                       Blueprint = 11);

    class IBlueprint {
    public:
        virtual ~IBlueprint() = default;
        virtual const IDataBlueprintList* _pBlueprintList() const = 0;
    };

    /// The values of an array property as they read back, for reading only.
    class CachedObjectList {
    public:
        /// Reads the property's values back again.
        void InitialiseValues(const DataBlueprintProperty& property) { property.GetValues(_listImpl, true); }

        const engine::Value& operator[](size_t index) const { return _listImpl[index]; }
        size_t size() const { return _listImpl.size(); }
        auto begin() const { return _listImpl.begin(); }
        auto end() const { return _listImpl.end(); }

    private:
        std::vector<engine::Value> _listImpl;
    };
    using DValueTransform = engine::Value (*)(const engine::Value& stored);

    void OnBlueprintManagerInitialise(const IBlueprint& owner) { Initialize(owner); }
    void Initialize(const IBlueprint& owner);
    void InitialiseCachedValues();

    ValueType _pValueType() const { return _valueType; }
    bool _pIsArray() const { return _isArray; }
    /// Of a scalar; else an error and none.
    engine::Value _pValue() const;
    /// Of an array; else an error and null.
    const CachedObjectList* _pValues() const;

    /// Without `transform` a bool is its int and a resource is its path. None when out of range.
    engine::Value GetValue(int index, bool transform) const;
    void GetValues(std::vector<engine::Value>& values, bool transform) const;
    /// A view of the list that stores values of that type, for reading only.
    engine::Value GetValueList(ValueType type) const;
    static engine::Value GetDefaultValue(ValueType type, bool transform);
    static DValueTransform GetValueTransformTo(ValueType type);
    /// The blueprint that a text value names, in the list of this property's blueprint.
    const DataBlueprint* TransformValueToBlueprint(const engine::Value& value) const;

    /// The type of member that one value fills.
    const engine::TypeInfo* _pSystemType() const;
    /// Types never convert, and an array needs an array or list member.
    bool DoesMatchSystemType(const engine::TypeInfo& memberType) const;

    std::string _name;
    std::string _description;
    /// "file:line" where it is written, for messages.
    std::string _place;
    /// The member of a component that it fills.
    std::string _objectMemberName;
    ValueType _valueType = ValueType::String;
    bool _isArray = false;
    // Only the list of its type is used; a scalar is element 0.
    std::vector<std::string> _valuesString;
    std::vector<float> _valuesFloat;
    std::vector<int> _valuesInt;

private:
    const IBlueprint* _blueprint = nullptr;
    CachedObjectList _cachedValues;
};

}  // namespace DataBlueprints
