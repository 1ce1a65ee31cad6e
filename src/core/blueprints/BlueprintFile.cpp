#include "core/blueprints/BlueprintFile.h"

#include "engine/base/Text.h"

using namespace engine;

namespace DataBlueprints {

namespace {

using ValueType = DataBlueprintProperty::ValueType;

/// Removes the marker and what follows it from the text, and gives what followed.
std::string CutOff(std::string& text, std::string_view marker) {
    const size_t at = text.find(marker);
    const std::string tail = at == std::string::npos ? "" : Trim(text.substr(at + marker.size()));
    text = Trim(text.substr(0, at));
    return tail;
}

void AddValue(DataBlueprintProperty& property, const DataNode& node) {
    switch (property._valueType) {
        case ValueType::Int: return property._valuesInt.push_back(node.AsInt());
        case ValueType::Bool: return property._valuesInt.push_back(node.AsBool());
        case ValueType::Float: return property._valuesFloat.push_back(node.AsFloat());
        default: return property._valuesString.push_back(node.AsString());
    }
}

/// The key is "type name", "type[] name" or "type name -> member", and may end in "// description".
DataBlueprintProperty ReadProperty(const DataNode& node) {
    DataBlueprintProperty property;
    property._place = node.Place();
    std::string key = node.Key();
    property._description = CutOff(key, "//");
    const std::string member = CutOff(key, "->");
    property._name = CutOff(key, " ");
    property._objectMemberName = member.empty() ? property._name : member;
    property._isArray = key.ends_with("[]");
    if (property._isArray) key.resize(key.size() - 2);

    const auto types = EnumValues<ValueType>();
    const auto type =
        std::ranges::find_if(types, [&](ValueType each) { return EqualsIgnoreCase(EnumName(each), key); });
    if (type == types.end() || property._name.empty()) {
        node.Fail("\"" + node.Key() +
                  "\" is not \"type name\"; the types are string, int, float, bool, prefab, texture, audioclip and "
                  "blueprint");
    }
    property._valueType = *type;
    for (const DataNode& value : property._isArray ? std::span(node.Items()) : std::span(&node, 1))
        AddValue(property, value);
    return property;
}

std::string Declaration(const DataBlueprintProperty& property) {
    return ToLower(EnumName(property._valueType)) + (property._isArray ? "[] " : " ") + property._name +
           (property._objectMemberName == property._name ? "" : " -> " + property._objectMemberName);
}

/// An empty name means "none", which is no mistake.
bool NamesSomething(const DataBlueprintProperty& property, int index) {
    if (property._valueType == ValueType::String || property._valuesString[index].empty()) return true;
    const Value value = property.GetValue(index, true);
    if (property._valueType == ValueType::Blueprint) return property.TransformValueToBlueprint(value) != nullptr;
    return static_cast<bool>(value.AsObject());
}

}  // namespace

DataBlueprint ReadBlueprint(std::string name, const DataNode& file) {
    std::string parent;
    std::vector<DataBlueprintProperty> properties;
    for (const DataNode& member : file.Members()) {
        if (member.Key() == "parent") {
            parent = member.AsString();
        } else if (member.Key() != "description") {
            DataBlueprintProperty property = ReadProperty(member);
            if (std::ranges::count(properties, property._name, &DataBlueprintProperty::_name) > 0) {
                member.Fail("the property \"" + property._name + "\" is given twice");
            }
            properties.push_back(std::move(property));
        }
    }
    return {std::move(name), std::move(parent), std::move(properties), file.File()};
}

std::vector<std::string> FindBlueprintProblems(const IDataBlueprintList& blueprints) {
    std::vector<std::string> problems;
    for (const DataBlueprint& blueprint : blueprints) {
        const auto report = [&](const std::string& place, const std::string& problem) {
            problems.push_back((place.empty() ? blueprint._pName() : place) + ": " + problem);
        };
        const DataBlueprint* parent = blueprint.GetParent();
        if (const DataBlueprint* first = blueprints.GetBlueprint(blueprint._pName()); first != &blueprint) {
            report(blueprint._pFile(), "the blueprint " + blueprint._pName() + " is also in " + first->_pFile());
        }
        if (!parent && !blueprint._pParentBlueprintName().empty())
            report(blueprint._pFile(), "unknown parent \"" + blueprint._pParentBlueprintName() + "\"");

        for (const DataBlueprintProperty& property : blueprint._pPropertiesReadOnly()) {
            const DataBlueprintProperty* inherited = parent ? parent->GetProperty(property._name) : nullptr;
            if (inherited && Declaration(*inherited) != Declaration(property)) {
                report(property._place, "\"" + Declaration(property) + "\" overrides \"" + Declaration(*inherited) +
                                            "\" of " + inherited->_place);
            }
            for (int i = 0; i < std::ssize(property._valuesString); ++i) {
                if (!NamesSomething(property, i)) {
                    report(property._place,
                           "\"" + Declaration(property) + "\" names the missing \"" + property._valuesString[i] + "\"");
                }
            }
        }
    }
    return problems;
}

}  // namespace DataBlueprints
