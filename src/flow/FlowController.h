/// Keeps the player's age band, and publishes it to the flow chart as "FLOW_STATE".
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "flow/chart/ILocationHandler.h"

class FlowController : public engine::Component, public ILocationHandler {
public:
    ENGINE_NESTED_ENUM(EFlowState, Kid, Mid, Adv);

    static void Describe(engine::Type<FlowController>& type);

    /// The controller that woke last.
    static engine::Ref<FlowController> _pInstance();
    static void _pInstance(engine::Ref<FlowController> instance);
    static engine::Event<>& _pOnFlowStateChanged();

    EFlowState _pFlowState() const { return _currentFlowState; }
    void ChangeFlowState(EFlowState newState);

    void ChangeLocation(const std::string&, std::string&, const std::string&, const JsonPtr&, const JsonPtr&) override {
    }
    int locationChangePriority() const override { return 500; }

private:
    void OnWake() override;

    EFlowState _currentFlowState = EFlowState::Kid;
};
