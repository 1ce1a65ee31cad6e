/// The application's front to the flow chart: a start-up step that builds the chart and enters its start location.
#pragma once

#include "core/singletons/Facades.h"
#include "core/startup/InitialisationObject.h"
#include "engine/assets/Asset.h"
#include "flow/chart/FlowChart.h"

/// Reach it through Facades<FlowFacade>::Instance(). Until it has a chart its operations do nothing; the static ones
/// keep what they are given until then.
class FlowFacade : public InitialisationObject, public IFlowManager {
public:
    static constexpr const char* PLATFORM = "android";

    struct SubFlowSource {
        static void Describe(engine::Type<SubFlowSource>& type);

        std::string _flowId;
        engine::Ref<engine::TextAsset> _flowSrc;
    };

    static void Describe(engine::Type<FlowFacade>& type);

    static void AddLocationHandler(engine::Ref<ILocationHandler> handler);
    static void SetFlowVariable(const std::string& name, const JsonPtr& value);
    static void SetFlowCondition(const std::string& name, FlowChart::DFlowConditionFunc func);
    static void SetFlowCondition(const std::string& name, bool value);
    static void EnsureHandlerList();

    bool FollowLink(std::string name);
    bool FollowGlobalLink(std::string name);
    void GoBack();
    void ForgetCurrentLocation();
    void ClearHistory(const std::string& initLocation);
    bool ManualChangeLocation(std::string newLocation, std::string linkName, JsonPtr linkData);
    std::string CurrentLocation() const;
    void CurrentLocation(std::string location);
    void AddLocationChangeTarget(engine::Ref<ILocationHandler> target);
    void RemoveLocationChangeTarget(engine::Ref<ILocationHandler> target);
    void RehandleCurrentLocation();
    void DebugRender() const;
    void SetStartLocation();
    engine::Ref<FlowChart> Chart() const { return _flowChart.get(); }

    void Initialize1();
    void Initialize2();
    void InitSubFlowData();
    void startInitialising() override;
    JsonPtr FindFlowData(const std::string& flowId) override;

    /// Reads its charts, logging an error for each name that one lacks, as its start does.
    void CheckCharts() const;
    /// Follows "BackButton", unless an earlier listener has handled the press.
    void OnDeviceBackButtonPressed(bool& isHandled);

private:
    /// The document of a flow text, which is checked on the way.
    JsonPtr ReadFlow(const engine::TextAsset& source, bool isSubFlow) const;
    void OnWake() override;
    void OnDestroy() override;

    bool _isOldGlobalLinkBehaviour = false;
    engine::Ref<engine::TextAsset> _flowSourceData;
    std::string _flowVarPrefix = "[";
    std::string _flowVarSuffix = "]";
    std::unique_ptr<FlowChart> _flowChart;
    std::vector<SubFlowSource> _subFlowSources;
    NamedList<JsonPtr> _subFlowData;
};
