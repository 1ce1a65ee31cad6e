// Finding a link by name, and working out where it leads.
#include "core/json/JsonExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "flow/chart/FlowChart.h"

using namespace engine;
using namespace Extensions;

namespace {

// The same text has two meanings: as a link's name it stands for any link, as a target it means
// the bookmark.
constexpr std::string_view Wildcard = "*";
constexpr std::string_view Bookmark = "*";

// Given to FindLinkData as `onNotFound`, this makes the wildcard the fallback; without it, only an
// exact name is found.
JsonPtr TakeWildcard(const JsonPtr& wildcard) { return wildcard; }

// The value's text becomes part of a member name, "locationCase_" and the value, so only strings
// and ints will do. The value must not be null.
bool IsUsableCase(const JsonPtr& value) { return value->IsString() || value->IsInt(); }

}  // namespace

std::string FlowChart::GetParentLocation(const std::string& location) {
    // Cuts at the last dot: "A.B.C" gives "A.B", and "A" gives "". GetGlobalLocation joins the two
    // parts again.
    const size_t dot = location.rfind('.');
    return dot == location.npos ? "" : location.substr(0, dot);
}

std::string FlowChart::GetGlobalLocation(const std::string& location, const std::string& parentLocation) {
    return parentLocation.empty() ? location : parentLocation + "." + location;
}

// The first element with the exact name wins, even after a wildcard. If none matches, `onNotFound`
// gets the last wildcard, or null when there is none. A null list counts as empty.
JsonPtr FlowChart::FindLinkData(const std::string& link, const JsonPtr& linkDataList,
                                const std::function<JsonPtr(const JsonPtr&)>& onNotFound) {
    JsonPtr wildcard;
    for (const JsonPtr& element : linkDataList ? linkDataList->Elements() : JsonData::List()) {
        const std::string name = TryGetString(element, "link", "");
        if (!name.empty() && name == link) return element;
        if (name == Wildcard) wildcard = element;
    }
    return onNotFound ? onNotFound(wildcard) : nullptr;
}

// `parentLocation` is changed: on success it holds the scope that had the link. From "A.B" the
// search tries "A.B.Global", "A.Global", then "Global". Each scope may answer with its wildcard,
// so an inner wildcard hides an exact name further out.
JsonPtr FlowChart::FindGlobalLink(const std::string& link, std::string& parentLocation, bool isSearchParent) const {
    while (true) {
        const JsonPtr scope = TryGet(_flowData, GetGlobalLocation("Global", parentLocation));
        const JsonPtr found = FindLinkData(link, TryGet(scope, "links"), TakeWildcard);
        if (found || !isSearchParent || parentLocation.empty()) return found;
        parentLocation = GetParentLocation(parentLocation);
    }
}

bool FlowChart::FollowLink(std::string link) {
    if (link != BACK_LINK) return FollowLink(std::move(link), nullptr, false, !_isOldGlobalLinkBehaviour);
    // A location may override the back link, but only by its exact name, so a wildcard does not
    // catch it. If that link is not followed, for instance because its target is
    // LOCATION_IGNORE_LINK, the chart goes back after all.
    const JsonPtr local = FindLinkData(link, _pCurrentLocationLinks());
    return (local && FollowLink(link, local, false, false)) || GoBack(link, local, "");
}

bool FlowChart::FollowLink(std::string link, JsonPtr linkDataOverride, bool isForceRootGlobalLink,
                           bool isSearchGlobalLinks) {
    std::string linkSpace = GetParentLocation(_currentLocation);
    JsonPtr linkData;
    if (linkDataOverride) {
        // The override is either the link itself or a list to search.
        linkData = linkDataOverride->IsObject() ? linkDataOverride : FindLinkData(link, linkDataOverride, TakeWildcard);
    } else {
        linkData = FindLinkData(link, _pCurrentLocationLinks(), [&](const JsonPtr& localWildcard) {
            // The search changes its scope even when it finds nothing, so it works on a copy; a
            // local wildcard still needs the original link space. The order is: exact local name,
            // global link, local wildcard.
            std::string scope = linkSpace;
            const JsonPtr global = isSearchGlobalLinks ? FindGlobalLink(link, scope, true) : nullptr;
            // A global link's target is relative to the scope that holds it: followed from "A.B"
            // but found in "Global", a target "C" means "C", not "A.C".
            if (global) linkSpace = scope;
            return global ? global : localWildcard;
        });
    }
    if (!linkData) {
        Log::Warning(_pLogTag() + "From location '" + _currentLocation + "', cannot follow unknown link: " + link);
        return false;
    }

    std::string target;
    if (TryGet(linkData, platform)) {
        Log::Warning(_pLogTag() + "Legacy support for platform links..switch links are preferred!");
        target = TryGetString(linkData, platform, "");
    } else {
        // Resolving removes and merges members. Without the copy, the first decision would be
        // written into the chart and kept for every later visit.
        linkData = DeepCopyJson(linkData);
        target = ResolveLocation(linkData);
    }
    return GotoLocation(target, linkSpace, link, linkData, isForceRootGlobalLink);
}

bool FlowChart::FollowGlobalLink(std::string name) {
    if (!_isOldGlobalLinkBehaviour) {
        Log::Error(_pLogTag() + "FollowGlobalLink is unsupported");
        return false;
    }
    if (!_globalLocationData) {
        Log::Warning(_pLogTag() + "No global links");
        return false;
    }
    const std::string complaint = _pLogTag() + "Cannot follow unknown global link: " + name;
    const JsonPtr link = FindLinkData(name, TryGet(_globalLocationData, "links"));
    if (!link) {
        Log::Warning(complaint + ", and no local version in current location");
        return false;
    }
    // With "preferLocal" the name is looked up among the current location's links alone, wildcard
    // included. Otherwise the link found here is used, and its target is read from the root.
    const bool isFollowed =
        TryGetBool(link, "preferLocal") ? FollowLink(name, nullptr, false, false) : FollowLink(name, link, true, false);
    if (!isFollowed) Log::Warning(complaint);
    return isFollowed;
}

bool FlowChart::GotoLocation(std::string location, std::string linkSpace, std::string link, JsonPtr linkData,
                             bool isForceRootGlobalLink) {
    if (isForceRootGlobalLink) linkSpace.clear();
    if (location.empty() || location == LOCATION_IGNORE_LINK) return false;
    if (location == Bookmark) return FollowBookmark(link, linkData);
    // The exact symbol must be tested before the prefix, or a plain step back would be taken for a
    // search for an empty name.
    if (location == PREVIOUS_LOCATION) return GoBack(link, linkData, "");
    if (location.starts_with(PREVIOUS_LOCATION)) {
        return GoBack(link, linkData, GetGlobalLocation(location.substr(2), linkSpace));
    }
    // With nothing after the one-character mark, the sub-flow is left by the name of the link just
    // followed.
    if (location.starts_with(EXIT_FLOW)) return ExitSubFlow(location.size() > 1 ? location.substr(1) : link);
    return AddLocation(GetGlobalLocation(location, linkSpace), link, linkData);
}

// Each round uses up one conditional or switch and merges the chosen branch, which may bring a
// location or a further choice. This changes `linkData`, so the caller passes a copy. An empty
// result makes GotoLocation return false.
std::string FlowChart::ResolveLocation(const JsonPtr& linkData) {
    do {
        if (const auto location = TryGetString(linkData, "location")) return *location;
    } while (ResolveConditionalLink(linkData, nullptr) || ResolveSwitchLink(linkData, nullptr));
    return "";
}

bool FlowChart::ResolveConditionalLink(const JsonPtr& linkData, JsonPtr condData) {
    if (!condData) condData = TryGet(linkData, "conditionalLink", JsonType::Object);
    bool decision = false;
    if (const JsonPtr condition = TryGet(condData, "condition")) {
        // An unknown condition counts as false and takes "locationFalse". An expression without a
        // boolean result takes neither branch, and ResolveLocation goes on to the switch.
        decision = GetFlowCondition(condition->ToString());
    } else if (!TryGetBoolValue(EvaluateFlowExpression(TryGet(condData, "conditionExp")), decision)) {
        return false;
    }
    // Removed before the branch is applied, because the branch may bring a conditional of its own
    // that the next round must find.
    TryRemove(linkData, condData);
    return ApplyBranch(linkData, TryGet(condData, decision ? "locationTrue" : "locationFalse"));
}

bool FlowChart::ResolveSwitchLink(const JsonPtr& linkData, JsonPtr switchData) {
    if (!switchData) switchData = TryGet(linkData, "switchLink", JsonType::Object);
    if (!switchData) return false;
    const auto name = TryGetString(switchData, "switchVar");
    if (!name) {
        Log::Error(_pLogTag() + "Missing or invalid switch variable");
        return false;
    }
    JsonPtr value = GetFlowVariable(*name);
    if (!value) {
        Log::Warning(_pLogTag() + "Switch variable '" + *name + "' cannot be found");
    } else if (!IsUsableCase(value)) {
        Log::Warning(_pLogTag() + "Switch variable '" + *name + "' cannot be used, due to type '" +
                     EnumName(value->GetJsonType()) + "'");
        value = nullptr;
    }
    // A null value, from a missing or unusable variable, selects "locationDefault".
    const JsonPtr branch = GetSwitchLinkLocationData(switchData, value);
    TryRemove(linkData, "switchLink");
    return ApplyBranch(linkData, branch);
}

JsonPtr FlowChart::GetSwitchLinkLocationData(const JsonPtr& switchData, JsonPtr caseValueData) const {
    // A chain longer than the switch has members has come round again.
    for (int hops = 0; switchData && hops <= switchData->Count(); ++hops) {
        JsonPtr branch;
        if (caseValueData && IsUsableCase(caseValueData)) {
            branch = TryGet(switchData, "locationCase_" + caseValueData->ToString());
        } else if (caseValueData) {
            Log::Warning(_pLogTag() + "Switch case value cannot be used, due to type '" +
                         EnumName(caseValueData->GetJsonType()) + "'");
        }
        if (!branch) branch = TryGet(switchData, "locationDefault");
        caseValueData = TryGet(branch, "gotoCase");
        if (!caseValueData) return branch;
    }
    if (switchData) Log::Error(_pLogTag() + "The cases of a switch link lead back to each other");
    return nullptr;
}

// True means that `linkData` has changed and is worth another look by ResolveLocation. A string
// becomes the "location"; an object is merged, so it can bring other link members too.
bool FlowChart::ApplyBranch(const JsonPtr& linkData, const JsonPtr& branch) const {
    if (!branch || !linkData || !linkData->IsObject()) return false;
    if (branch->IsObject()) return MergeJsonObjectChildren(linkData, branch);
    if (branch->IsString()) {
        linkData->Set("location", branch);
    } else {
        Log::Error(_pLogTag() + "Unsupported location data type: " + EnumName(branch->GetJsonType()));
    }
    return branch->IsString();
}
