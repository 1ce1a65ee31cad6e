// The "flow" blocks of links and locations, and sub-flows.
#include "core/json/JsonExtensions.h"
#include "engine/base/Log.h"
#include "flow/chart/FlowChart.h"

using namespace engine;
using namespace Extensions;

namespace {

/// An array's elements, or the one value that stands in the place of an array.
JsonData::List OneOrMany(const JsonPtr& value) {
    // A null value gives a list holding one null, not an empty list, so callers must cope with a
    // null element.
    return value && value->IsArray() ? value->Elements() : JsonData::List{value};
}

}  // namespace

// Applies the block's settings first, so that the link it follows already sees the new conditions,
// variables and history. A sub-flow is entered only if no link was taken. The depth counter stops
// blocks that lead to each other in a circle: with MAX_CHAIN at 64, the 65th nested block is
// refused.
void FlowChart::RunLocationBlock(JsonPtr flowControl, std::string link, JsonPtr linkData) {
    if (_blockDepth == MAX_CHAIN) {
        return Log::Error(_pLogTag() + "Flow blocks keep leading on to each other; stopping at " + _currentLocation);
    }
    ++_blockDepth;
    Guarded(this, [&] {
        HandleFlowControl(flowControl, true);
        if (!HandleFlowControlFollowLink(flowControl, link)) HandleFlowControlSubFlow(flowControl, link, linkData);
    });
    --_blockDepth;
}

void FlowChart::HandleExternalFlowControl(JsonPtr flowControl) { RunLocationBlock(flowControl, "", nullptr); }

void FlowChart::HandleFlowControl(JsonPtr flowControl, bool isNextLocationAdded) {
    if (const auto bookmark = TryGetString(flowControl, "bookmark")) SetBookmark(*bookmark);
    // A text names the location to mark, while true marks the current one. In a link's block that
    // is the location being left, because AddLocation runs the block before it moves.
    if (TryGetBool(flowControl, "bookmark")) SetBookmark(_currentLocation);

    const JsonPtr clear = TryGet(flowControl, "clearHistory");
    // False leaves the history alone, and true clears it without adding names, since the loop
    // below skips anything that is not text. A text or an array clears it and then pushes the
    // names given.
    if (clear && (clear->IsBoolean() ? clear->AsBool() : clear->IsString() || clear->IsArray())) {
        std::vector<std::string> locations;
        for (const JsonPtr& name : OneOrMany(clear)) {
            if (!name || !name->IsString()) continue;
            locations.push_back(GetGlobalLocation(name->AsString(), GetParentLocation(_currentLocation)));
        }
        // A location's own block runs after that location was pushed, so clearing removes it and
        // it has to be added again. For a link's block the next location is pushed later by
        // AddLocation.
        ClearHistory(locations, isNextLocationAdded);
    }

    // "removeUsFromStack" is the fallback, read as the default when "forgetThisLocation" is
    // absent.
    if (TryGetBool(flowControl, "forgetThisLocation", TryGetBool(flowControl, "removeUsFromStack"))) {
        ForgetCurrentLocation();
    }
    if (TryGetBool(flowControl, "forgetThisLocationPrevious")) ForgetCurrentLocationPreviousVisits();

    if (const JsonPtr condition = TryGet(flowControl, "setFlowCondition")) {
        const auto key = TryGetString(condition, "key");
        const JsonPtr value = TryGet(condition, "value", JsonType::Boolean);
        key&& value ? SetFlowCondition(*key, value->AsBool())
                    : Log::Error(_pLogTag() + "setFlowCondition needs a text key and a bool value");
    }
    // Takes one object or an array of them. If the setting is absent, the single null element
    // yields an empty key and is skipped.
    for (const JsonPtr& variable : OneOrMany(TryGet(flowControl, "setFlowVariable"))) {
        const std::string key = TryGetString(variable, "key", "");
        if (!key.empty()) SetFlowVariable(key, TryGet(variable, "value"));
    }
    if (TryGetBool(flowControl, "quit") && _onFlowControlQuit) _onFlowControlQuit();
}

bool FlowChart::HandleFlowControlFollowLink(JsonPtr flowControl, std::string sourceLink) {
    const JsonPtr follow = TryGet(flowControl, "followLink");
    if (!follow) return HandleFlowControlPassThru(flowControl);
    const auto name = follow->IsString() ? follow->AsString() : TryGetString(follow, "link");
    if (!name) return false;

    const bool isSearchGlobalLinks = !TryGetBool(follow, "ignoreGlobalLinks", _isOldGlobalLinkBehaviour);
    if (TryGetBool(follow, "forgetThisLocation")) ForgetCurrentLocation();
    // "*" repeats the link that led to this location.
    const std::string link = *name == "*" ? sourceLink : *name;

    float delay = 0;
    // The text form takes its delay from "frameDelay" in the block, the object form from its own
    // "delay", and both are counted in seconds. The test is whether a number is there, so a delay
    // of 0 still goes through the routine.
    if (!TryGetFloatValue(follow->IsString() ? TryGet(flowControl, "frameDelay") : TryGet(follow, "delay"), delay)) {
        FollowLink(link, nullptr, false, isSearchGlobalLinks);
    } else if (_coroutineHandler) {
        _coroutineHandler->StartRoutine(DelayFollowLink(link, isSearchGlobalLinks, delay));
    } else {
        Log::Error(_pLogTag() + "No co-routine handler set");
        return false;
    }
    return true;
}

Routine FlowChart::DelayFollowLink(std::string link, bool isSearchGlobalLinks, float seconds) {
    // The chart can be destroyed during the wait. The reference lives in the routine's own frame
    // and is tested afterwards, so `this` is not used after the pause.
    const Ref<FlowChart> chart = this;
    co_await Seconds(seconds);
    if (chart) chart->FollowLink(link, nullptr, false, isSearchGlobalLinks);
}

bool FlowChart::HandleFlowControlPassThru(JsonPtr flowControl) {
    const std::string target = TryGetString(flowControl, "passThru", "");
    if (target.empty()) return false;
    // Dropped from the history first, or going back would land here and be passed straight on
    // again.
    ForgetCurrentLocation();
    return GotoLocation(target, GetParentLocation(_currentLocation), LINK_PASS_THRU, nullptr, false);
}

void FlowChart::HandleFlowControlSubFlow(JsonPtr flowControl, std::string link, JsonPtr linkData) {
    const JsonPtr subFlow = TryGet(flowControl, "subflow");
    const std::string id =
        TryGetString(flowControl, "subflow", TryGetString(subFlow, "name", TryGetString(subFlow, "id", "")));
    if (id.empty()) return;
    if (!_flowManager) return Log::Error(_pLogTag() + "Cannot look up sub-flow data '" + id + "'");
    const JsonPtr data = _flowManager->FindFlowData(id);
    if (!data || !data->IsObject()) return Log::Error(_pLogTag() + "Bad or missing sub-flow data '" + id + "'");

    // Everything that can fail comes before the history is touched. Then the host gives way to the
    // sub-flow: from [Home, Shop] with start "Intro", Shop is forgotten, root 1 is recorded and
    // the history becomes [Home, Shop.Intro]. The root must be recorded before AddLocation, as the
    // first location's block may clear the history down to it.
    LoadSubFlowLocations(data, _currentLocation);
    const std::string start = FindSubFlowStart(data, TryGetString(subFlow, "start"));
    if (start.empty()) return Log::Error(_pLogTag() + "Sub-flow has no start location");
    ForgetCurrentLocation();
    _rootLocations.push_back(static_cast<int>(_previousLocations.size()));
    AddLocation(_currentLocation + "." + start, std::move(link), std::move(linkData));
}

std::string FlowChart::FindSubFlowStart(const JsonPtr& subFlowData, std::optional<std::string> startOverride) const {
    if (!startOverride) {
        // Replacement writes into the document, so it works on a copy and the sub-flow's own data
        // keeps its placeholders.
        const JsonPtr copy = DeepCopyJson(subFlowData);
        ReplaceFlowVariables(copy);
        return GetStartLocation(copy);
    }
    // A bare text has no enclosing document to hold its new value, so the callback picks it up.
    // Without a replacement the text is used as it stands.
    ReplaceFlowVariables(MakeJson(*startOverride), [&](const JsonPtr& value) {
        if (!value->IsString())
            return Log::Error(_pLogTag() + "Expected string flow variable for sub-flow start location");
        startOverride = value->AsString();
    });
    return *startOverride;
}

void FlowChart::LoadSubFlowLocations(const JsonPtr& subFlowData, const std::string& parentLocation) {
    if (!subFlowData || !subFlowData->IsObject()) return Log::Error(_pLogTag() + "Bad or missing sub-flow data");
    if (parentLocation.empty()) return Log::Error(_pLogTag() + "Cannot load sub-flow into null parent-location");
    if (!_flowData || !_flowData->IsObject()) _flowData = MakeJson(JsonType::Object);
    // Walks a copy of the member list, because Set would disturb the loop if the sub-flow's data
    // were this chart's own document.
    for (const auto& [name, value] : JsonData::MemberList(subFlowData->Members())) {
        // Members that are not objects, such as the "StartLocation" text, are left out. The deep
        // copy lets one sub-flow be loaded under several hosts without them sharing data.
        if (value && value->IsObject()) _flowData->Set(parentLocation + "." + name, DeepCopyJson(value));
    }
}

bool FlowChart::ExitSubFlow(std::string link) {
    const std::string host = GetParentLocation(_currentLocation);
    if (host.empty()) return false;
    // The host is set directly, so handlers are not told of this step; they hear of the location
    // the link leads to. The root is popped after clearing, which depends on it: [Home,
    // Shop.Intro, Shop.Pay] with root 1 becomes [Home, Shop], and the link is then followed from
    // Shop.
    _currentLocation = host;
    ClearHistory({}, true);
    if (!_rootLocations.empty()) _rootLocations.pop_back();
    return FollowLink(std::move(link), nullptr, false, !_isOldGlobalLinkBehaviour);
}
