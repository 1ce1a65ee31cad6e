/// A named set of typed tuning values that inherits from a parent.
#pragma once

#include <string_view>

#include "core/blueprints/DataBlueprintProperty.h"

namespace DataBlueprints {

/// Loaded blueprints never change and live until shutdown: hold them as `const DataBlueprint*`.
class DataBlueprint : public DataBlueprintProperty::IBlueprint {
public:
    using Properties = std::vector<const DataBlueprintProperty*>;

    DataBlueprint(std::string name, std::string parentBlueprintName, std::vector<DataBlueprintProperty> properties,
                  std::string file = {}, std::string parentPlace = {})
        : _name(std::move(name)),
          _parentBlueprintName(std::move(parentBlueprintName)),
          _properties(std::move(properties)),
          _file(std::move(file)),
          _parentPlace(std::move(parentPlace)) {}

    void OnBlueprintManagerInitialise(const IDataBlueprintList& list);

    const std::string& _pName() const { return _name; }
    const std::string& _pParentBlueprintName() const { return _parentBlueprintName; }
    /// The data file that it was read from, for messages.
    const std::string& _pFile() const { return _file; }
    /// "file:line" of its parent's name, else the file.
    const std::string& _pParentPlace() const { return _parentPlace.empty() ? _file : _parentPlace; }
    /// What was wrong with the parent link that the list cut to end a loop; empty when it was not cut.
    const std::string& _pCutParentProblem() const { return _cutParentProblem; }
    const IDataBlueprintList* _pBlueprintList() const override { return _blueprintList; }
    /// Its own, without those it inherits.
    const std::vector<DataBlueprintProperty>& _pPropertiesReadOnly() const { return _properties; }

    const DataBlueprint* GetParent() const;
    /// True for the blueprint itself too.
    bool HasBlueprintAsAncestor(const DataBlueprint* other) const;

    const DataBlueprintProperty* GetProperty(std::string_view name, bool includeAncestors = true) const;
    const DataBlueprintProperty* GetPropertyByObjectMemberName(std::string_view memberName,
                                                               bool includeAncestors = true) const;
    /// The root's first. Without duplicates each name has only its nearest definition.
    Properties GetAllProperties(bool includeInheritedDuplicates) const;
    /// The farthest ancestor that defines it, else this blueprint.
    const DataBlueprint* GetRootPropertyOwner(std::string_view propertyName) const;

    // A property that is missing or of another type gives the INVALID_ value of GlobalDefines, false or null.
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    std::string GetString(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    const DataBlueprint* GetBlueprint(std::string_view name) const;

    // These overwrite `value` in the same way when they fail.
    bool TryGetInt(std::string_view name, int& value) const;
    bool TryGetFloat(std::string_view name, float& value) const;
    bool TryGetString(std::string_view name, std::string& value) const;
    bool TryGetBool(std::string_view name, bool& value) const;
    bool TryGetBlueprint(std::string_view name, const DataBlueprint*& value) const;

    // And these empty it.
    bool TryGetIntArray(std::string_view name, std::vector<int>& values) const;
    bool TryGetFloatArray(std::string_view name, std::vector<float>& values) const;
    bool TryGetStringArray(std::string_view name, std::vector<std::string>& values) const;
    bool TryGetBoolArray(std::string_view name, std::vector<bool>& values) const;
    bool TryGetBlueprintNameArray(std::string_view name, std::vector<std::string>& values) const;

private:
    friend class DataBlueprintList;

    const IDataBlueprintList* _blueprintList = nullptr;
    std::string _name;
    std::string _parentBlueprintName;
    std::vector<DataBlueprintProperty> _properties;
    std::string _file;
    std::string _parentPlace;
    std::string _cutParentProblem;
};

}  // namespace DataBlueprints
