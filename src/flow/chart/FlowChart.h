/// The navigation graph: the application is at one named location, and moves on by following named links.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/NamedList.h"
#include "engine/scene/Component.h"
#include "flow/chart/ILocationHandler.h"

/// An empty text stands for "no location". Following a link can re-enter the chart and change its fields, so names
/// and documents are taken by value wherever the location may change.
class FlowChart : public engine::Object {
public:
    using DFlowConditionFunc = std::function<bool()>;
    using HandlerList = std::vector<engine::Ref<ILocationHandler>>;

    // GoBack() without arguments is an ordinary link of this name.
    static constexpr const char* BACK_LINK = "<<";
    static constexpr const char* EXIT_FLOW = "^";
    static constexpr const char* PREVIOUS_LOCATION = "..";
    static constexpr const char* LOCATION_IGNORE_LINK = "!";
    // The link name that handlers can see when a location's "passThru" moves the chart on.
    static constexpr const char* LINK_PASS_THRU = "PASS_THRU";
    static constexpr const char* LOG_TAG = "[FlowChart] ";
    static constexpr const char* platform = "mobile";

    FlowChart(std::string flowId, JsonPtr flowData, IFlowManager* flowManager);

    static std::string GetStartLocation(const JsonPtr& flowData);
    const std::string& _pFlowId() const { return _flowId; }
    JsonPtr _pJson() const { return _flowData; }
    std::string _pLogTag() const { return "[FlowChart:" + _flowId + "] "; }
    engine::Ref<engine::Component> _pCoroutineHandler() const { return _coroutineHandler; }
    // Delayed links run as a routine on this component. Without it such a link logs an error and
    // is not followed.
    void _pCoroutineHandler(engine::Ref<engine::Component> handler) { _coroutineHandler = handler; }
    const std::string& _pFlowVarPrefix() const { return _flowVarPrefix; }
    void _pFlowVarPrefix(std::string prefix) { _flowVarPrefix = std::move(prefix); }
    const std::string& _pFlowVarSuffix() const { return _flowVarSuffix; }
    void _pFlowVarSuffix(std::string suffix) { _flowVarSuffix = std::move(suffix); }
    bool _pIsOldGlobalLinkBehaviour() const { return _isOldGlobalLinkBehaviour; }
    // When true, a block's "followLink" leaves global links out unless it sets "ignoreGlobalLinks"
    // to false, and ExitSubFlow leaves them out too.
    void _pIsOldGlobalLinkBehaviour(bool isOld) { _isOldGlobalLinkBehaviour = isOld; }
    // Called when a flow block has "quit" set to true, after that block's other settings are
    // applied; it may be empty.
    void _pOnFlowControlQuit(std::function<void()> onQuit) { _onFlowControlQuit = std::move(onQuit); }
    std::string _pCurrentLocation() const { return _currentLocation; }
    void _pCurrentLocation(std::string location);
    /// A copy with the flow variables replaced.
    JsonPtr _pCurrentLocationData();
    // Taken from the copy with its variables replaced, so links hold values rather than
    // placeholders. A current location without data logs an error.
    JsonPtr _pCurrentLocationLinks();
    // The top of the history. While handlers are being told of a move, the new location is not
    // pushed yet, so this is an earlier one; after the push it is the current location itself.
    std::string _pPreviousLocation() const { return PeekLocation(); }
    // The history length at which the innermost sub-flow began, or 0 outside one. Entries below
    // this index belong to the flows around it, and ClearHistory keeps them.
    int _pCurrentRootLocationIndex() const { return _rootLocations.empty() ? 0 : _rootLocations.back(); }

    // Handlers.
    void ReplaceLocationChangeHandlersList(std::shared_ptr<HandlerList> list);
    // Refuses a handler whose priority is already taken, with an error; adding the same handler
    // twice does nothing.
    void AddLocationChangeHandler(engine::Ref<ILocationHandler> target);
    void RemoveLocationChangeHandler(engine::Ref<ILocationHandler> target);
    void RehandleCurrentLocation();
    void OutputHandlerDebug() const;

    // Moving.
    bool FollowLink(std::string link);
    bool FollowLink(std::string link, JsonPtr linkDataOverride, bool isForceRootGlobalLink, bool isSearchGlobalLinks);
    bool FollowGlobalLink(std::string name);
    bool GoBack() { return FollowLink(BACK_LINK); }
    // An empty `toLocation` goes back one step. Otherwise the target must lie below the top, and
    // everything above it is dropped. On a failed check the history stays as it was.
    bool GoBack(std::string linkName, JsonPtr linkData, std::string toLocation);
    bool GotoLocation(std::string location, std::string linkSpace, std::string link, JsonPtr linkData,
                      bool isForceRootGlobalLink);
    bool ManualChangeLocation(std::string newLocation, std::string linkName, JsonPtr linkData);
    /// The one place where the location changes.
    bool AddLocation(std::string location, std::string linkName, JsonPtr linkData);
    void SetStartLocation();
    // There is one slot, so a new bookmark replaces the last.
    void SetBookmark(std::string location) { _bookmark = std::move(location); }
    bool FollowBookmark(std::string linkName, JsonPtr linkData);

    // History.
    void PushLocation(std::string location) { _previousLocations.push_back(std::move(location)); }
    // Gives an empty text when there is no history.
    std::string PopLocation();
    std::string PeekLocation() const { return _previousLocations.empty() ? "" : _previousLocations.back(); }
    // An empty `initLocation` only clears.
    void ClearHistory(const std::string& initLocation) { ClearHistory({initLocation}, false); }
    void ClearHistory(const std::vector<std::string>& initLocations, bool isAddCurrentLocation);
    void ForgetCurrentLocation();
    void ForgetCurrentLocationPreviousVisits();
    /// Below the top.
    bool IsLocationInHistory(const std::string& location) const;

    // Look-ups.
    static std::string GetParentLocation(const std::string& location);
    static std::string GetGlobalLocation(const std::string& location, const std::string& parentLocation);
    /// `onNotFound` is given the list's last wildcard link, or null.
    static JsonPtr FindLinkData(const std::string& link, const JsonPtr& linkDataList,
                                const std::function<JsonPtr(const JsonPtr&)>& onNotFound = {});
    JsonPtr FindGlobalLink(const std::string& link, std::string& parentLocation, bool isSearchParent) const;
    /// Rewrites the link data as it resolves conditional and switch links.
    std::string ResolveLocation(const JsonPtr& linkData);

    // Conditions, variables and expressions.
    void SetFlowCondition(const std::string& name, bool value);
    void SetFlowCondition(const std::string& name, DFlowConditionFunc eval);
    bool GetFlowCondition(const std::string& name) const;
    bool TryGetFlowCondition(const std::string& name, bool isTryFlowVars, bool& val) const;
    void SetFlowVariable(const std::string& name, const JsonPtr& value);
    JsonPtr GetFlowVariable(const std::string& name) const;
    JsonPtr EvaluateFlowExpression(const JsonPtr& exprData) const;
    JsonPtr EvaluateFlowFunction(const std::string& name, const JsonPtr& args) const;
    bool ResolveConditionalLink(const JsonPtr& linkData, JsonPtr condData);
    bool ResolveSwitchLink(const JsonPtr& linkData, JsonPtr switchData);
    JsonPtr GetSwitchLinkLocationData(const JsonPtr& switchData, JsonPtr caseValueData) const;
    std::string ParseFlowVariableId(const std::string& text) const;
    void ReplaceFlowVariables(JsonPtr data, const std::function<void(const JsonPtr&)>& replaceDataAction = {}) const;

    // Flow blocks and sub-flows.
    void HandleFlowControl(JsonPtr flowControl, bool isNextLocationAdded);
    // True when a link was followed or scheduled, or a pass-through succeeded; the caller then
    // leaves any "subflow" of the block alone. The result of following the link itself is not
    // reported.
    bool HandleFlowControlFollowLink(JsonPtr flowControl, std::string sourceLink);
    bool HandleFlowControlPassThru(JsonPtr flowControl);
    void HandleFlowControlSubFlow(JsonPtr flowControl, std::string link, JsonPtr linkData);
    // Runs a block that no link led to, so "*" in its "followLink" stands for an empty name.
    void HandleExternalFlowControl(JsonPtr flowControl);
    // Merges the sub-flow's locations into this chart under the parent's name: "Intro" loaded into
    // "Shop" becomes "Shop.Intro".
    void LoadSubFlowLocations(const JsonPtr& subFlowData, const std::string& parentLocation);
    // False when the current location has no parent to return to.
    bool ExitSubFlow(std::string link);
    engine::Routine DelayFollowLink(std::string link, bool isSearchGlobalLinks, float seconds);

    /// Call it from OnGui.
    void DebugRender() const;

private:
    /// More redirects, or changes started by changes, than this can only be a cycle in the data.
    static constexpr int MAX_CHAIN = 64;

    void NotifyLocationChangeHandlers(std::string previous);
    engine::Ref<ILocationHandler> FindHandlerBelow(int priorityBound) const;
    void RunLocationBlock(JsonPtr flowControl, std::string link, JsonPtr linkData);
    bool ApplyBranch(const JsonPtr& linkData, const JsonPtr& branch) const;
    std::string FindSubFlowStart(const JsonPtr& subFlowData, std::optional<std::string> startOverride) const;

    std::string _flowId;
    engine::Ref<engine::Component> _coroutineHandler;
    std::string _flowVarPrefix = "[";
    std::string _flowVarSuffix = "]";
    // Read once at construction; a later change to the document does not move it.
    std::string _startLocation;
    // Shared, so that a list held elsewhere can be put in its place. With a null list, adding,
    // removing and notifying do nothing.
    std::shared_ptr<HandlerList> _locationChangeHandlers = std::make_shared<HandlerList>();
    // While true, AddLocation just records the new location and leaves the rest to the running
    // notification.
    bool _isNotifyingHandlers = false;
    // Oldest first. A location is pushed after its handlers have been told, not before.
    std::vector<std::string> _previousLocations;
    std::vector<int> _rootLocations;  // the history's length on entering each sub-flow
    // Grows as sub-flows are entered, since their locations are added to it.
    JsonPtr _flowData;
    JsonPtr _globalLocationData;
    std::string _currentLocation;
    std::string _cachedLocation;
    JsonPtr _cachedLocationData;
    // Makes the next _pCurrentLocationData() rebuild its copy even if the location is still the
    // same.
    bool _isForceCacheCurrentLocation = false;
    std::optional<std::string> _bookmark;
    // The link that led to the current location. Both fields are kept so that
    // RehandleCurrentLocation can hand them to the handlers again.
    std::string _currentLinkName;
    JsonPtr _currentLinkData;
    bool _isOldGlobalLinkBehaviour = false;
    NamedList<DFlowConditionFunc> _flowConditions;
    NamedList<JsonPtr> _flowVariables;
    std::function<void()> _onFlowControlQuit;
    // May be null; entering a sub-flow then logs an error and goes no further.
    IFlowManager* _flowManager;  // owns the chart
    // How many location blocks are running inside one another, as a block's link can lead to a
    // location with a block of its own.
    int _blockDepth = 0;
};
