// Location changes, the handlers that hear of them, and the history.
#include "flow/chart/FlowChart.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/immediate/ImmediateGui.h"

using namespace engine;
using namespace Extensions;

FlowChart::FlowChart(std::string flowId, JsonPtr flowData, IFlowManager* flowManager)
    : _flowId(std::move(flowId)),
      _startLocation(GetStartLocation(flowData)),
      _flowData(flowData),
      _globalLocationData(TryGet(flowData, "Global")),
      _flowManager(flowManager) {
    if (_flowId.empty()) Log::Error(std::string(LOG_TAG) + "Must specify an ID for flow chart");
}

std::string FlowChart::GetStartLocation(const JsonPtr& flowData) { return TryGetString(flowData, "StartLocation", ""); }

// Setting the location already held does nothing, unless it is empty. Handlers see the flow id
// plus ".CurrentLocation" as the link name, so a chart called "main" reports
// "main.CurrentLocation".
void FlowChart::_pCurrentLocation(std::string location) {
    if (!_currentLocation.empty() && location == _currentLocation) return;
    if (!AddLocation(location, _flowId + ".CurrentLocation", nullptr)) {
        Log::Warning(_pLogTag() + "Cannot change to unknown location: " + location);
    }
}

JsonPtr FlowChart::_pCurrentLocationData() {
    // The exchange stands first so that every call clears the flag, whichever side decides.
    // Variables are replaced in a deep copy, which leaves the placeholders in _flowData for the
    // next visit.
    if (std::exchange(_isForceCacheCurrentLocation, false) || _cachedLocation != _currentLocation) {
        _cachedLocation = _currentLocation;
        _cachedLocationData = _currentLocation.empty() ? nullptr : DeepCopyJson(TryGet(_flowData, _currentLocation));
        ReplaceFlowVariables(_cachedLocationData);
    }
    return _cachedLocationData;
}

JsonPtr FlowChart::_pCurrentLocationLinks() {
    const JsonPtr data = _pCurrentLocationData();
    if (!data) Log::Error(_pLogTag() + "No data for " + _currentLocation);
    return TryGet(data, "links");
}

void FlowChart::ReplaceLocationChangeHandlersList(std::shared_ptr<HandlerList> list) {
    _locationChangeHandlers = std::move(list);
}

void FlowChart::AddLocationChangeHandler(Ref<ILocationHandler> target) {
    if (!_locationChangeHandlers || std::ranges::count(*_locationChangeHandlers, target)) return;
    const int priority = target->locationChangePriority();
    for (const Ref<ILocationHandler> handler : *_locationChangeHandlers) {
        // Notification walks down by strictly falling priority, so the second of two equal
        // handlers would never be reached. Null entries belong to dead handlers and block no
        // priority.
        if (handler && handler->locationChangePriority() == priority) {
            return Log::Error(
                fmt::format("Cannot add handler with priority {} as one already exists at that priority", priority));
        }
    }
    _locationChangeHandlers->push_back(target);
}

void FlowChart::RemoveLocationChangeHandler(Ref<ILocationHandler> target) {
    if (_locationChangeHandlers) std::erase(*_locationChangeHandlers, target);
}

// Handlers are given the current location as the previous one too, so a handler that compares them
// sees no move.
void FlowChart::RehandleCurrentLocation() {
    if (!_isNotifyingHandlers) NotifyLocationChangeHandlers(_currentLocation);
}

void FlowChart::OutputHandlerDebug() const {
    if (!_locationChangeHandlers) return;
    for (const Ref<ILocationHandler> handler : *_locationChangeHandlers) {
        if (!handler) continue;
        const Ref<Component> component = handler.As<Component>();
        Log::Info(fmt::format("Handler [{}] priority {}", component ? component->Owner()->Name() : "unknown",
                              handler->locationChangePriority()));
    }
}

// Picks the highest priority strictly below the bound: with handlers at 30, 20 and 10, a bound of
// 30 gives the one at 20. Null entries are passed over, and null comes back when nothing is left.
Ref<ILocationHandler> FlowChart::FindHandlerBelow(int priorityBound) const {
    Ref<ILocationHandler> best;
    int bestPriority = std::numeric_limits<int>::min();
    for (const Ref<ILocationHandler> handler : *_locationChangeHandlers) {
        if (!handler) continue;
        const int priority = handler->locationChangePriority();
        if (priority < priorityBound && priority > bestPriority) {
            best = handler;
            bestPriority = priority;
        }
    }
    return best;
}

// Tells the handlers from the highest priority down. The next one is searched for afresh each time
// instead of iterating, because a handler may add or remove others during its call. A handler may
// also move the chart on, which starts the walk again from the top with `previous` unchanged.
void FlowChart::NotifyLocationChangeHandlers(std::string previous) {
    if (!_locationChangeHandlers) return;
    if (_isNotifyingHandlers) return Log::Error(std::string(LOG_TAG) + "Nested location change detected! Aborting!");
    std::erase(*_locationChangeHandlers, nullptr);

    _isNotifyingHandlers = true;
    int bound = std::numeric_limits<int>::max();
    int restarts = 0;
    for (size_t told = 0; told < _locationChangeHandlers->size(); ++told) {
        const Ref<ILocationHandler> handler = FindHandlerBelow(bound);
        if (!handler) {
            // Running out early is expected when a handler died during the walk, so only other
            // cases are warned about. The lowest bound makes the remaining rounds find nothing.
            const bool hasOneDied = std::ranges::count(*_locationChangeHandlers, Ref<ILocationHandler>()) > 0;
            if (!hasOneDied) Log::Warning("Location Handler NULL -- skipping");
            bound = std::numeric_limits<int>::min();
            continue;
        }

        bound = handler->locationChangePriority();
        const std::string before = _currentLocation;
        // Link name and data go in as copies, because a handler that changes the location makes
        // AddLocation overwrite both fields during the call.
        Guarded(handler.As<Object>(), [&] {
            handler->ChangeLocation(previous, _currentLocation, std::string(_currentLinkName),
                                    JsonPtr(_currentLinkData), _pCurrentLocationData());
        });
        if (_currentLocation == before) continue;

        if (!_pCurrentLocationData()) {
            Log::Error(fmt::format("{}Aborted location change to unknown location [{}], reverting to [{}]", _pLogTag(),
                                   _currentLocation, before));
            // A redirect to a location without data is undone, and the walk goes on to the next
            // lower handler.
            _currentLocation = before;
        } else if (++restarts > MAX_CHAIN) {
            // With MAX_CHAIN at 64, the 65th redirect of one notification ends the walk. The chart
            // stays where that redirect led.
            Log::Error(_pLogTag() + "The handlers keep redirecting; stopping at " + _currentLocation);
            break;
        } else {
            bound = std::numeric_limits<int>::max();
            // The counter is unsigned: -1 wraps to its largest value, and the loop's increment
            // brings it back to 0.
            told = -1;  // every handler hears of the new location
        }
    }
    _isNotifyingHandlers = false;
}

bool FlowChart::ManualChangeLocation(std::string newLocation, std::string linkName, JsonPtr linkData) {
    return AddLocation(std::move(newLocation), std::move(linkName), std::move(linkData));
}

bool FlowChart::AddLocation(std::string location, std::string linkName, JsonPtr linkData) {
    // Read the previous location before the link's block runs, since that block may clear or
    // shorten the history. The block also runs while _currentLocation is still the place being
    // left, so its "forgetThisLocation" means that place.
    const std::string previous = PeekLocation();
    HandleFlowControl(TryGet(linkData, "flow"), false);
    _currentLocation = std::move(location);
    _currentLinkName = linkName;
    _currentLinkData = linkData;
    // A call from inside a handler only records the new location. The notification loop already
    // running sees the change and restarts, and the outer call does the pushing.
    if (_isNotifyingHandlers) return true;

    NotifyLocationChangeHandlers(previous);
    const JsonPtr data = _pCurrentLocationData();
    if (!data) return false;
    // Handlers may have redirected, so the location pushed is the one reached, not the one asked
    // for. It must be on the history before its own block runs, or "forgetThisLocation" in that
    // block would find nothing to remove.
    PushLocation(_currentLocation);
    if (const JsonPtr block = TryGet(data, "flow")) RunLocationBlock(block, linkName, linkData);
    return true;
}

void FlowChart::SetStartLocation() {
    ClearHistory({}, false);
    _pCurrentLocation(_startLocation);
}

bool FlowChart::GoBack(std::string linkName, JsonPtr linkData, std::string toLocation) {
    if (_previousLocations.size() < 2) {
        Log::Error(_pLogTag() + "No previous location to go back to!");
        return false;
    }
    // This check also guarantees that the loop below ends, as it pops until the target is on top.
    if (!toLocation.empty() && !IsLocationInHistory(toLocation)) {
        Log::Error(_pLogTag() + "Can not go back to location '" + toLocation + "' because not in history!");
        return false;
    }
    do {
        PopLocation();
        const int root = _pCurrentRootLocationIndex();
        // Falling back to the length at which a sub-flow was entered means leaving it. With [Home,
        // Shop.Intro] and a root of 1, one pop leaves length 1, so the root goes as well.
        if (root > 0 && std::ssize(_previousLocations) == root) _rootLocations.pop_back();
    } while (!toLocation.empty() && PeekLocation() != toLocation);
    // The target is popped here because AddLocation pushes it again: from [A, B, C] back to A, the
    // history empties and then becomes [A].
    return AddLocation(PopLocation(), std::move(linkName), std::move(linkData));
}

bool FlowChart::FollowBookmark(std::string linkName, JsonPtr linkData) {
    // The bookmark is emptied before the move, so it serves once and a new one set by the target's
    // block survives.
    if (_bookmark) return AddLocation(*std::exchange(_bookmark, {}), std::move(linkName), std::move(linkData));
    Log::Error(_pLogTag() + "Attempt to pop from " + _currentLocation + " failed because there is no pushed location");
    return false;
}

std::string FlowChart::PopLocation() {
    std::string top = PeekLocation();
    if (!_previousLocations.empty()) _previousLocations.pop_back();
    return top;
}

// Clears down to the innermost sub-flow's root, leaving the outer flows' entries: with a root of
// 2, [A, B, C, D] becomes [A, B]. The given locations are then pushed in order, empty names
// skipped.
void FlowChart::ClearHistory(const std::vector<std::string>& initLocations, bool isAddCurrentLocation) {
    while (std::ssize(_previousLocations) > _pCurrentRootLocationIndex()) PopLocation();
    for (const std::string& location : initLocations) {
        if (!location.empty()) PushLocation(location);
    }
    if (isAddCurrentLocation) PushLocation(_currentLocation);
}

void FlowChart::ForgetCurrentLocation() {
    if (PeekLocation() == _currentLocation) PopLocation();
}

void FlowChart::ForgetCurrentLocationPreviousVisits() {
    if (_previousLocations.empty()) return;
    const auto top = _previousLocations.end() - 1;
    // The top entry lies outside the range and stays: at A, [A, B, A, C, A] becomes [B, C, A].
    _previousLocations.erase(std::remove(_previousLocations.begin(), top, _currentLocation), top);
}

bool FlowChart::IsLocationInHistory(const std::string& location) const {
    // The signed size matters for an empty history, where 0 < -1 is false; an unsigned one would
    // wrap round and say true.
    return std::ranges::find(_previousLocations, location) - _previousLocations.begin() <
           std::ssize(_previousLocations) - 1;
}

void FlowChart::DebugRender() const {
    constexpr float rowHeight = 25;
    Rect box{25, 25, 180, rowHeight};
    const auto draw = [&box](const std::string& text) {
        Gui::Box(box, text);
        box.y += rowHeight;
    };
    for (const std::string& location : _previousLocations) draw(location);

    // The lambda holds the box by reference, so moving it here starts a second column.
    box = {210, 0, 200, rowHeight};
    draw("Bookmark:" + _bookmark.value_or(""));
    for (const auto& [name, condition] : _flowConditions) draw(name + ":" + ToText(condition && condition()));
    for (const auto& [name, value] : _flowVariables) draw(name + ":" + (value ? value->ToJson() : "null"));
}
