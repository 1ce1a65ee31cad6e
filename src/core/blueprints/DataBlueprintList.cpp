/*
 * Finds blueprints by a linear, first-match search and makes their parent links fit to follow.
 * Parents are stored as names, so OnBlueprintManagerInitialise walks each chain through
 * GetBlueprint, clears the link of a blueprint that leads back to itself, and then hands this list
 * to the blueprints. It must run after they are added, since it covers just those present at the
 * time.
 */
#include "core/blueprints/DataBlueprintList.h"

#include "engine/base/Log.h"

namespace DataBlueprints {

void DataBlueprintList::OnBlueprintManagerInitialise() {
    for (DataBlueprint& blueprint : _listInternal) {
        // Cutting one link opens the whole loop. With A -> B -> A, A is reported and loses its
        // parent; B then reaches A, finds no further parent and keeps its link.
        if (!IsOwnAncestor(blueprint)) continue;
        std::string loop = blueprint._name;
        for (const DataBlueprint* step = GetBlueprint(blueprint._parentBlueprintName); step != &blueprint;
             step = GetBlueprint(step->_parentBlueprintName))
            loop += " -> " + step->_name;
        blueprint._cutParentProblem =
            fmt::format("{}: the blueprint {} is its own ancestor ({} -> {}): give one of them another parent",
                        blueprint._pParentPlace(), blueprint._name, loop, blueprint._name);
        engine::Log::Error(blueprint._cutParentProblem);
        blueprint._parentBlueprintName.clear();
    }
    for (DataBlueprint& blueprint : _listInternal) blueprint.OnBlueprintManagerInitialise(*this);
}

// Compares addresses, not names. A loop through this blueprint has at most Count() links, so the
// bound misses none: in a list of three, A -> B -> C -> A is found on the third step.
bool DataBlueprintList::IsOwnAncestor(const DataBlueprint& blueprint) const {
    const DataBlueprint* ancestor = &blueprint;
    // Bounded, because the chain may run into a loop that this blueprint is not part of.
    for (int step = 0; ancestor && step < Count(); ++step) {
        ancestor = GetBlueprint(ancestor->_parentBlueprintName);
        if (ancestor == &blueprint) return true;
    }
    return false;
}

const DataBlueprint* DataBlueprintList::GetBlueprint(std::string_view name) const {
    // An empty name means no parent, so it must not match a blueprint whose own name is empty.
    const int index = name.empty() ? -1 : IndexOf(name);
    return index >= 0 ? &_listInternal[index] : nullptr;
}

int DataBlueprintList::IndexOf(const DataBlueprint* blueprint) const {
    return IndexOf([&](const DataBlueprint& candidate) { return &candidate == blueprint; });
}

int DataBlueprintList::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_listInternal, name, &DataBlueprint::_name);
    return found != end() ? static_cast<int>(found - begin()) : -1;
}

int DataBlueprintList::IndexOf(const std::function<bool(const DataBlueprint&)>& predicate) const {
    // Calling an empty std::function would throw, so it counts as no match.
    const auto found = predicate ? std::ranges::find_if(_listInternal, predicate) : end();
    return found != end() ? static_cast<int>(found - begin()) : -1;
}

void DataBlueprintList::CopyTo(std::span<const DataBlueprint*> array, int startIndex) const {
    // Checked before the first write, so a throw leaves the array as it was. Five places from
    // index 3 have room for two blueprints, not three.
    if (startIndex < 0 || std::ssize(array) - startIndex < Count())
        throw std::out_of_range("The blueprints do not fit");
    for (const DataBlueprint& blueprint : _listInternal) array[startIndex++] = &blueprint;
}

}  // namespace DataBlueprints
