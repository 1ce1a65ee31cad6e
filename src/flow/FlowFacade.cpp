/*
 * Puts one facade in front of a FlowChart and lets other code register handlers, variables and
 * conditions before that facade exists. The static setters look for the registered facade: without
 * one they store into the global Pending, and Initialize1 later hands that over to the new chart.
 * Initialize2 then loads the sub-flows and sets the start location. The instance methods forward
 * to the chart and do nothing, or return false or an empty string, while there is none.
 */
#include "flow/FlowFacade.h"

#include "core/json/JsonExtensions.h"
#include "engine/platform/Application.h"
#include "engine/reflection/Type.h"
#include "flow/FlowHooks.h"
#include "flow/chart/FlowChartCheck.h"

using namespace engine;

namespace {

/// What was set before the facade existed.
struct Pending {
    std::shared_ptr<FlowChart::HandlerList> _pendingLocationChangeTargets;  // becomes the chart's own list
    NamedList<JsonPtr> _pendingFlowVariables;
    NamedList<FlowChart::DFlowConditionFunc> _pendingFlowConditions;
};

Ref<FlowFacade> Present() { return Facades<FlowFacade>::Instance(); }

}  // namespace

void FlowFacade::SubFlowSource::Describe(Type<SubFlowSource>& type) {
    type.Field("_flowId", &SubFlowSource::_flowId).Field("_flowSrc", &SubFlowSource::_flowSrc);
}

void FlowFacade::Describe(Type<FlowFacade>& type) {
    type.Base<InitialisationObject>()
        .Field("_isOldGlobalLinkBehaviour", &FlowFacade::_isOldGlobalLinkBehaviour)
        .Field("_flowSourceData", &FlowFacade::_flowSourceData)
        .Field("_flowVarPrefix", &FlowFacade::_flowVarPrefix)
        .Field("_flowVarSuffix", &FlowFacade::_flowVarSuffix)
        .Field("_subFlowSources", &FlowFacade::_subFlowSources);
}

// Creates the list only once, whether the first to need it is an early handler or Initialize1,
// which must have a list to give the chart even if no handler came.
void FlowFacade::EnsureHandlerList() {
    auto& handlers = Global<Pending>()._pendingLocationChangeTargets;
    if (!handlers) handlers = std::make_shared<FlowChart::HandlerList>();
}

void FlowFacade::AddLocationHandler(Ref<ILocationHandler> handler) {
    if (Present()) return Present()->AddLocationChangeTarget(handler);
    EnsureHandlerList();
    Global<Pending>()._pendingLocationChangeTargets->push_back(handler);
}

// Kept for later only while no facade is registered; with a facade that has no chart yet, the
// value is dropped. SetFlowCondition follows the same rule.
void FlowFacade::SetFlowVariable(const std::string& name, const JsonPtr& value) {
    if (!Present()) return Global<Pending>()._pendingFlowVariables.Set(name, value);
    if (Present()->_flowChart) Present()->_flowChart->SetFlowVariable(name, value);
}

void FlowFacade::SetFlowCondition(const std::string& name, FlowChart::DFlowConditionFunc func) {
    if (!Present()) return Global<Pending>()._pendingFlowConditions.Set(name, std::move(func));
    if (Present()->_flowChart) Present()->_flowChart->SetFlowCondition(name, std::move(func));
}

void FlowFacade::SetFlowCondition(const std::string& name, bool value) {
    // The value is captured now, so the condition keeps answering the same until it is set again.
    SetFlowCondition(name, FlowChart::DFlowConditionFunc([value] { return value; }));
}

bool FlowFacade::FollowLink(std::string name) { return _flowChart && _flowChart->FollowLink(std::move(name)); }

bool FlowFacade::FollowGlobalLink(std::string name) {
    return _flowChart && _flowChart->FollowGlobalLink(std::move(name));
}

void FlowFacade::GoBack() {
    if (_flowChart) _flowChart->GoBack();
}

void FlowFacade::ForgetCurrentLocation() {
    if (_flowChart) _flowChart->ForgetCurrentLocation();
}

void FlowFacade::ClearHistory(const std::string& initLocation) {
    if (_flowChart) _flowChart->ClearHistory(initLocation);
}

bool FlowFacade::ManualChangeLocation(std::string newLocation, std::string linkName, JsonPtr linkData) {
    return _flowChart && _flowChart->ManualChangeLocation(newLocation, linkName, linkData);
}

std::string FlowFacade::CurrentLocation() const { return _flowChart ? _flowChart->_pCurrentLocation() : ""; }

void FlowFacade::CurrentLocation(std::string location) {
    if (_flowChart) _flowChart->_pCurrentLocation(std::move(location));
}

void FlowFacade::AddLocationChangeTarget(Ref<ILocationHandler> target) {
    if (_flowChart) _flowChart->AddLocationChangeHandler(target);
}

void FlowFacade::RemoveLocationChangeTarget(Ref<ILocationHandler> target) {
    if (_flowChart) _flowChart->RemoveLocationChangeHandler(target);
}

void FlowFacade::RehandleCurrentLocation() {
    if (_flowChart) _flowChart->RehandleCurrentLocation();
}

void FlowFacade::DebugRender() const {
    if (_flowChart) _flowChart->DebugRender();
}

void FlowFacade::SetStartLocation() {
    if (_flowChart) _flowChart->SetStartLocation();
}

void FlowFacade::Initialize1() {
    // An asset with empty text counts as no source. The chart is built all the same, with a null
    // document, so the forwarding methods have something to call.
    const bool hasSource = _flowSourceData && !_flowSourceData->Text().empty();
    if (!hasSource) Log::Warning("[FlowFacade] No flow source data!");
    const JsonPtr document = hasSource ? ReadFlow(*_flowSourceData, false) : nullptr;
    _flowChart = std::make_unique<FlowChart>("FlowFacade", document, this);
    _flowChart->_pOnFlowControlQuit([] {
        Log::Info("Quitting Application");
        Application::Quit();
    });

    Pending& pending = Global<Pending>();
    EnsureHandlerList();
    // The chart shares this list instead of copying it, so handlers added early are in it from the
    // start. Unlike the variables and conditions below, the list stays in Pending, and a facade
    // initialised later is given the same one.
    _flowChart->ReplaceLocationChangeHandlersList(pending._pendingLocationChangeTargets);
    _flowChart->_pCoroutineHandler(this);
    _flowChart->_pFlowVarPrefix(_flowVarPrefix);
    _flowChart->_pFlowVarSuffix(_flowVarSuffix);
    _flowChart->_pIsOldGlobalLinkBehaviour(_isOldGlobalLinkBehaviour);
    // Must come after the chart is built and before the setters below: they go through Present(),
    // and without a registered facade they would put the values straight back into Pending.
    if (Present() != this) Facades<FlowFacade>::Register(this);

    SetFlowVariable("PLATFORM", MakeJson(PLATFORM));
    // The exchange empties the pending list before the loop, so each entry is handed over once and
    // nothing set meanwhile can disturb the iteration. PLATFORM goes first, so a pending variable
    // of that name is set after it.
    for (const auto& [name, value] : std::exchange(pending._pendingFlowVariables, {})) SetFlowVariable(name, value);
    for (const auto& [name, func] : std::exchange(pending._pendingFlowConditions, {})) SetFlowCondition(name, func);
    if (const auto& listen = FlowHooks::Get().listenToBackButton) listen(this);
}

void FlowFacade::Initialize2() {
    // Loaded before the start location is set, so FindFlowData can already answer if entering that
    // location asks for a sub-flow.
    InitSubFlowData();
    SetStartLocation();
}

void FlowFacade::InitSubFlowData() {
    // Starting from empty lets this run again without keeping sub-flows that are no longer listed.
    // Entries lacking an id or a source are skipped.
    _subFlowData.clear();
    for (const SubFlowSource& source : _subFlowSources) {
        if (source._flowId.empty() || !source._flowSrc) continue;
        _subFlowData.Set(source._flowId, ReadFlow(*source._flowSrc, true));
    }
}

JsonPtr FlowFacade::ReadFlow(const TextAsset& source, bool isSubFlow) const {
    const JsonPtr document = Extensions::LoadJson(source.Text(), source.FileName());
    // The check does not affect the result: the document is returned whatever it finds. Empty text
    // is not checked.
    if (!source.Text().empty()) CheckFlowChart(source, document, _flowVarPrefix, isSubFlow);
    return document;
}

// Reads every chart only for the checks in ReadFlow and discards the documents, leaving the
// running chart alone. A sub-flow without an id is checked here, although InitSubFlowData would
// skip it.
void FlowFacade::CheckCharts() const {
    if (_flowSourceData) ReadFlow(*_flowSourceData, false);
    for (const SubFlowSource& source : _subFlowSources) {
        if (source._flowSrc) ReadFlow(*source._flowSrc, true);
    }
}

void FlowFacade::startInitialising() {
    // Both stages run within this call, so the state becomes FINISHED only once the start location
    // has been set.
    Initialize1();
    Initialize2();
    _currentState = InitialisationState::FINISHED;
}

// Gives null for an unknown id.
JsonPtr FlowFacade::FindFlowData(const std::string& flowId) {
    const JsonPtr* data = _subFlowData.Find(flowId);
    return data ? *data : nullptr;
}

void FlowFacade::OnDeviceBackButtonPressed(bool& isHandled) {
    // A press that someone has already handled is left alone; otherwise the result of following
    // the link tells later listeners whether it was used.
    if (!isHandled) isHandled = FollowLink("BackButton");
}

void FlowFacade::OnWake() {
    InitialisationObject::OnWake();
    Owner()->KeepAcrossScenes();
}

void FlowFacade::OnDestroy() {
    InitialisationObject::OnDestroy();
    // With no facade registered, the static setters go back to storing into Pending, ready for the
    // next one.
    Facades<FlowFacade>::Register(nullptr);
}
