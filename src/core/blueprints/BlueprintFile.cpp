/*
 * Turns a JSON node into a blueprint, and checks a whole list of blueprints for mistakes.
 * ReadBlueprint parses each key into a typed property and fails at the first malformed one, while
 * FindBlueprintProblems gathers all that it finds as lines of text. For each blueprint it builds a
 * Readers, the set of class members and by-name reads that could use its properties, and runs each
 * property through Readers::Check. The check follows parents through GetParent, which gives null
 * until OnBlueprintManagerInitialise has run, so the list must be initialised first.
 */
#include "core/blueprints/BlueprintFile.h"

#include <set>

#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/blueprints/ReadProperties.h"
#include "core/reflection/ReflectionExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflection/DataLimits.h"
#include "engine/reflection/Registry.h"

using namespace engine;

namespace DataBlueprints {

namespace {

using ValueType = DataBlueprintProperty::ValueType;

/// Removes the marker and what follows it from the text, and gives what followed.
std::string CutOff(std::string& text, std::string_view marker) {
    // Without the marker, at is npos: the tail is empty and substr(0, npos) keeps the whole text,
    // which is then merely trimmed.
    const size_t at = text.find(marker);
    const std::string tail = at == std::string::npos ? "" : Trim(text.substr(at + marker.size()));
    text = Trim(text.substr(0, at));
    return tail;
}

// Int and Bool share _valuesInt, so whoever reads that list must look at _valueType too, as
// CheckValues does. Types other than Int, Bool and Float are kept as text, whether it is a plain
// string or the name of a resource or blueprint.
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
    // The order of the cuts matters. The description goes first because it may itself hold spaces
    // or an arrow, and the space goes last because the other parts have spaces around them. "int[]
    // costs -> _costs // per level" gives up "per level", then "_costs", then "costs", which
    // leaves "int[]" as the key.
    property._description = CutOff(key, "//");
    const std::string member = CutOff(key, "->");
    property._name = CutOff(key, " ");
    property._objectMemberName = member.empty() ? property._name : member;
    property._isArray = key.ends_with("[]");
    // Drops the brackets, so that "int[]" is looked up among the types as "int".
    if (property._isArray) key.resize(key.size() - 2);

    const auto types = EnumValues<ValueType>();
    const auto type =
        std::ranges::find_if(types, [&](ValueType each) { return EqualsIgnoreCase(EnumName(each), key); });
    // A key without a space, such as "health", leaves the name empty and the whole key standing as
    // the type. No similar type is suggested then, since the word may well be the name. Fail must
    // not return here, because the code below follows type, which may be the end of the list.
    if (type == types.end() || property._name.empty()) {
        std::vector<std::string> names;
        for (const ValueType each : types) names.push_back(ToLower(EnumName(each)));
        const std::string nearest = property._name.empty() ? "" : DidYouMean(key, names);
        if (!nearest.empty()) {
            node.Fail(fmt::format("\"{}\": there is no type \"{}\"{} The types are {}", node.Key(), key, nearest,
                                  Join(names, ", ")));
        }
        node.Fail(fmt::format("\"{}\" is not \"type name\"; the types are {}", node.Key(), Join(names, ", ")));
    }
    property._valueType = *type;
    // A single value is handled as a list of one, so it sits at index 0 of its value list. An
    // empty array adds no values.
    for (const DataNode& value : property._isArray ? std::span(node.Items()) : std::span(&node, 1))
        AddValue(property, value);
    return property;
}

// Writes a property in the form of its key, without the description and with the type in lower
// case. The member appears just when it differs from the name, so "Int hp -> hp" and "int hp" both
// give "int hp". FindBlueprintProblems compares these texts to detect a changed override.
std::string Declaration(const DataBlueprintProperty& property) {
    return ToLower(EnumName(property._valueType)) + (property._isArray ? "[] " : " ") + property._name +
           (property._objectMemberName == property._name ? "" : " -> " + property._objectMemberName);
}

std::vector<std::string> Names(const IDataBlueprintList& blueprints) {
    std::vector<std::string> names;
    for (const DataBlueprint& blueprint : blueprints) names.push_back(blueprint._pName());
    return names;
}

/// An empty name means "none", which is no mistake.
bool NamesSomething(const DataBlueprintProperty& property, int index) {
    // The index counts within _valuesString, which ReadProperty leaves empty for Int, Bool and
    // Float, so those types do not come here. What is left after this line must resolve to
    // something: a Blueprint to a blueprint, another type to an object.
    if (property._valueType == ValueType::String || property._valuesString[index].empty()) return true;
    const Value value = property.GetValue(index, true);
    if (property._valueType == ValueType::Blueprint) return property.TransformValueToBlueprint(value) != nullptr;
    return static_cast<bool>(value.AsObject());
}

/// What a blueprint may hold: the members of the classes that it fills, and the properties that code reads by name
/// from its kinds of blueprint.
class Readers {
public:
    /// Of every blueprint-filled class and every property read by name.
    Readers() : Readers(FilledClasses(), {}, "", {}) {}

    // Collects the names that a property could have meant, for the suggestions in Nearest. An
    // empty blueprint name is the mark for "every blueprint" and also changes the wording of the
    // messages, so a Readers for one blueprint must be given a name that is not empty.
    Readers(std::vector<const TypeInfo*> classes, std::vector<std::string> kinds, std::string blueprint,
            std::vector<std::string> classNames)
        : _classes(std::move(classes)),
          _kinds(std::move(kinds)),
          _blueprint(std::move(blueprint)),
          _classNames(std::move(classNames)) {
        std::set<std::string> names;
        for (const TypeInfo* type : _classes) {
            // Climbs through the base classes, so that members described by a base are suggested
            // as well.
            for (const TypeInfo* level = type; level; level = level->Base()) {
                for (const FieldInfo& field : level->Described().fields) names.insert(field.name);
                for (const PropertyInfo& property : level->Described().properties) names.insert(property.name);
            }
        }
        for (const ReadByName& read : ReadProperties()) {
            if (_blueprint.empty() || std::ranges::count(_kinds, read.from) > 0) {
                // Keeps a pointer into what ReadProperties() returns, which must therefore outlive
                // this object.
                _reads.push_back(&read);
                names.insert(read.name);
            }
        }
        _names.assign(names.begin(), names.end());
    }

    /// What is wrong with the property, or nothing.
    std::string Check(const DataBlueprintProperty& property) const {
        // A property can be used in two ways, each with its own key: code reads it by _name, and a
        // class is filled by _objectMemberName. For "int hp -> _health", reads are searched for
        // "hp" and classes for "_health". If several reads share the name, the first one's limits
        // apply.
        const auto declared = std::ranges::find(_reads, property._name, &ReadByName::name);
        const ReadByName* read = declared != _reads.end() ? *declared : nullptr;
        const std::string& member = property._objectMemberName;
        const auto fits = [&](const auto& info) { return property.DoesMatchSystemType(*info.type); };
        const TypeInfo* holder = nullptr;
        std::vector<const FieldInfo*> filled;
        bool fitsOne = false;
        // One class with a member of the right type is enough, so a mismatch in another class is
        // not reported. The holder ends up as the last class that has the member, and is the one
        // named in the message. Only fields go into filled, as the limits used below come from
        // FieldInfo.
        for (const TypeInfo* type : _classes) {
            if (!Extensions::HasFieldOrProperty(*type, member)) continue;
            holder = type;
            fitsOne = fitsOne || Extensions::HasFieldOrProperty(*type, member, fits, fits);
            const FieldInfo* field = Extensions::GetFieldInfo(*type, member);
            if (field && fits(*field)) filled.push_back(field);
        }
        if (!read && !holder) {
            return fmt::format("nothing reads \"{}\": {}, and no code reads a property of that name{}{}",
                               Declaration(property), NoMember(member),
                               _blueprint.empty() ? "" : " from " + Join(_kinds, " or ") + " blueprints",
                               Nearest(member));
        }
        // With no read, the test above has made sure that there is a holder, so it can be followed
        // here. A property that code reads by name is not faulted for a member of another type.
        if (!read && !fitsOne) {
            return fmt::format("\"{}\" cannot fill {} of {}, a {} (build/reference {} lists its members)",
                               Declaration(property), member, holder->Name(),
                               Extensions::GetFieldOrPropertyType(*holder, member)->Name(), holder->Name());
        }
        std::string problem;
        // The limits of the read come first, then those of each filled field. The first problem
        // ends the search, so a property yields at most one line from this method.
        if (read) problem = CheckValues(property, read->least, read->most, "", read->names, false);
        for (const FieldInfo* field : filled) {
            if (problem.empty())
                problem = CheckValues(property, field->least, field->most, field->why, field->names, field->isAbove);
        }
        return problem;
    }

private:
    static std::vector<const TypeInfo*> FilledClasses() {
        std::vector<const TypeInfo*> classes;
        for (const TypeInfo* type : Registry::Classes()) {
            if (type->DerivesFrom(TypeOf<DataBlueprintBehaviour>())) classes.push_back(type);
        }
        return classes;
    }

    std::string NoMember(const std::string& member) const {
        // The three wordings follow what is known: every blueprint, a blueprint that fills no
        // class, or one whose classes can be listed.
        if (_blueprint.empty()) return "no blueprint-filled class has a member " + member;
        if (_classes.empty()) return _blueprint + " fills no class";
        return fmt::format("no class that {} fills ({}) has a member {}", _blueprint, Join(_classNames, ", "), member);
    }

    /// The nearest name that it may have, or else where its classes' members are listed.
    std::string Nearest(const std::string& member) const {
        std::string nearest = DidYouMean(member, _names);
        if (!nearest.empty() || _blueprint.empty() || _classes.empty()) return nearest;
        return fmt::format("; build/reference {} lists {}", Join(_classNames, " "),
                           _classNames.size() == 1 ? "its members" : "their members");
    }

    static std::string CheckValues(const DataBlueprintProperty& property, double least, double most,
                                   std::string_view why, const std::string& names, bool isAbove) {
        std::string problem;
        for (const int value : property._valuesInt) {
            // Bool values are in this list as well, and a numeric range is not meant for them.
            if (problem.empty() && property._valueType == ValueType::Int)
                problem = CheckRange(property._name, value, least, most, why, isAbove);
        }
        for (const float value : property._valuesFloat) {
            if (problem.empty()) problem = CheckRange(property._name, value, least, most, why, isAbove);
        }
        // A blueprint's name is checked with the resources that a property names.
        for (const std::string& value : property._valuesString) {
            // Empty names mean that the text is not restricted.
            if (problem.empty() && !names.empty() && property._valueType == ValueType::String)
                problem = NameKinds::Check(names, value);
        }
        return problem;
    }

    std::vector<const TypeInfo*> _classes;
    std::vector<std::string> _kinds;
    /// Empty for every blueprint.
    std::string _blueprint;
    std::vector<std::string> _classNames;
    std::vector<const ReadByName*> _reads;
    std::vector<std::string> _names;
};

/// The kinds of blueprint, of ReadFrom, that blueprints are read as, by name: those that a property read by name
/// names, as the brain that an actor's BrainBlueprint names.
std::map<std::string, std::set<std::string>> KindsNamed(const IDataBlueprintList& blueprints) {
    std::map<std::string, std::set<std::string>> kinds;
    for (const DataBlueprint& blueprint : blueprints) {
        for (const DataBlueprintProperty& property : blueprint._pPropertiesReadOnly()) {
            // Links a property to the blueprints that its values name. If a read called
            // "BrainBlueprint" has a kind in its of, a property of that name with the value
            // "Guard" adds that kind under "Guard". Reads with an empty of say nothing about a
            // blueprint and are skipped, and a blueprint named in several ways collects several
            // kinds.
            for (const ReadByName& read : ReadProperties()) {
                if (read.name != property._name || read.of.empty()) continue;
                for (const std::string& name : property._valuesString) kinds[name].insert(read.of);
            }
        }
    }
    return kinds;
}

/// What the blueprint may hold: what it and its descendants may, since a property of a parent reaches every
/// descendant. A blueprint that fills an object is read as an actor's. When one of them is of no known kind and fills
/// nothing known, such as one that is named only while the game runs, or is an actor's whose object is not known, what
/// every blueprint may.
Readers ReadersOf(const DataBlueprint& blueprint, const IDataBlueprintList& blueprints, const Fills& fills,
                  const std::map<std::string, std::set<std::string>>& kindsNamed,
                  const std::set<const DataBlueprint*>& parents, const Readers& everyBlueprint) {
    std::set<const TypeInfo*> classes;
    std::set<std::string> kinds;
    for (const DataBlueprint& other : blueprints) {
        // HasBlueprintAsAncestor counts a blueprint as its own ancestor, so this loop covers the
        // blueprint itself as well as its descendants.
        if (!other.HasBlueprintAsAncestor(&blueprint)) continue;
        const auto filled = fills.find(other._pName());
        const auto named = kindsNamed.find(other._pName());
        // A parent that nothing fills or names is let through, since its descendants show what it
        // may hold; a childless one gives no such clue. Say Base has the children Guard, which
        // fills a class, and Ghost, which nothing fills or names. Guard is checked against its own
        // class, but Base meets Ghost in this loop and is checked against everything.
        if (filled == fills.end() && named == kindsNamed.end() && !parents.contains(&other)) return everyBlueprint;
        // An actor's is known by the object that it fills.
        if (filled == fills.end() && named != kindsNamed.end() && named->second.contains(ReadFrom::ACTOR))
            return everyBlueprint;
        if (filled != fills.end()) {
            classes.insert(filled->second.begin(), filled->second.end());
            kinds.insert(ReadFrom::ACTOR);
        }
        if (named != kindsNamed.end()) kinds.insert(named->second.begin(), named->second.end());
    }
    std::vector<std::string> names;
    for (const TypeInfo* type : classes) names.push_back(type->Name());
    // The set orders classes by address, which can differ between runs; sorting the names keeps
    // the messages the same.
    std::ranges::sort(names);
    return {{classes.begin(), classes.end()}, {kinds.begin(), kinds.end()}, blueprint._pName(), std::move(names)};
}

}  // namespace

DataBlueprint ReadBlueprint(std::string name, const DataNode& file) {
    std::string parent, parentPlace;
    std::vector<DataBlueprintProperty> properties;
    for (const DataNode& member : file.Members()) {
        if (member.Key() == "parent") {
            parent = member.AsString();
            parentPlace = member.Place();
        } else if (member.Key() != "description") {
            // The comparison uses the parsed name, so "int hp" and "float hp" clash although their
            // JSON keys differ. The keys "parent" and "description" are matched whole, which
            // leaves a property such as "string description" free to exist.
            DataBlueprintProperty property = ReadProperty(member);
            if (std::ranges::count(properties, property._name, &DataBlueprintProperty::_name) > 0) {
                member.Fail("the property \"" + property._name + "\" is given twice");
            }
            properties.push_back(std::move(property));
        }
    }
    return {std::move(name), std::move(parent), std::move(properties), file.File(), std::move(parentPlace)};
}

std::vector<std::string> FindBlueprintProblems(const IDataBlueprintList& blueprints, const Fills& fills) {
    std::vector<std::string> problems;
    // Built once and shared, as it does not depend on the blueprint being checked. ReadersOf
    // returns a copy of it when it has to fall back.
    const Readers everyBlueprint;
    const auto kindsNamed = KindsNamed(blueprints);
    std::set<const DataBlueprint*> parents;
    // Blueprints without a parent put a null in the set. This does no harm, as the set is searched
    // only for the addresses of blueprints in the list.
    for (const DataBlueprint& blueprint : blueprints) parents.insert(blueprint.GetParent());
    for (const DataBlueprint& blueprint : blueprints) {
        const auto report = [&](const std::string& place, const std::string& problem) {
            // Without a place, the line starts with the blueprint's name instead.
            problems.push_back((place.empty() ? blueprint._pName() : place) + ": " + problem);
        };
        const DataBlueprint* parent = blueprint.GetParent();
        const Readers readers = ReadersOf(blueprint, blueprints, fills, kindsNamed, parents, everyBlueprint);
        // Looking the name up gives one blueprint for all that share it, and the others are
        // reported against that one. Three files of one name thus give two lines.
        if (const DataBlueprint* first = blueprints.GetBlueprint(blueprint._pName()); first != &blueprint) {
            report(blueprint._pFile(), "the blueprint " + blueprint._pName() + " is also in " + first->_pFile());
        }
        if (!parent && !blueprint._pParentBlueprintName().empty()) {
            report(blueprint._pParentPlace(), "unknown parent \"" + blueprint._pParentBlueprintName() + "\"" +
                                                  DidYouMean(blueprint._pParentBlueprintName(), Names(blueprints)));
        }
        // Added as it stands, without the place that report puts in front.
        if (!blueprint._pCutParentProblem().empty()) problems.push_back(blueprint._pCutParentProblem());

        for (const DataBlueprintProperty& property : blueprint._pPropertiesReadOnly()) {
            const DataBlueprintProperty* inherited = parent ? parent->GetProperty(property._name) : nullptr;
            // Covers the type, the brackets and the member at once. An override that changes just
            // the value or the description has the same declaration and passes.
            if (inherited && Declaration(*inherited) != Declaration(property)) {
                report(property._place, "\"" + Declaration(property) + "\" overrides \"" + Declaration(*inherited) +
                                            "\" of " + inherited->_place);
            }
            if (const std::string problem = readers.Check(property); !problem.empty()) report(property._place, problem);
            for (int i = 0; i < std::ssize(property._valuesString); ++i) {
                if (NamesSomething(property, i)) continue;
                const std::string& name = property._valuesString[i];
                // Only a missing blueprint gets a suggestion, as the names in this list are the
                // ones at hand to compare with.
                const bool isBlueprint = property._valueType == ValueType::Blueprint;
                report(property._place, "\"" + Declaration(property) + "\" names the missing \"" + name + "\"" +
                                            (isBlueprint ? DidYouMean(name, Names(blueprints)) : ""));
            }
        }
    }
    return problems;
}

}  // namespace DataBlueprints
