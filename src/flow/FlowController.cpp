/*
 * Holds the current band on the component, while the instance and the change event live in global
 * state that static callers share.
 */
#include "flow/FlowController.h"

#include "engine/reflection/Type.h"
#include "flow/FlowFacade.h"

using namespace engine;

namespace {

struct Statics {
    Ref<FlowController> instance;
    Event<> onFlowStateChanged;
};

}  // namespace

void FlowController::Describe(Type<FlowController>& type) {
    type.State("_currentFlowState", &FlowController::_currentFlowState);
}

Ref<FlowController> FlowController::_pInstance() { return Global<Statics>().instance; }

void FlowController::_pInstance(Ref<FlowController> instance) { Global<Statics>().instance = instance; }

Event<>& FlowController::_pOnFlowStateChanged() { return Global<Statics>().onFlowStateChanged; }

void FlowController::ChangeFlowState(EFlowState newState) {
    const EFlowState oldState = std::exchange(_currentFlowState, newState);
    // Published before the event, so listeners find the new value in place. Going from Mid to Mid
    // publishes again but raises no event.
    FlowFacade::SetFlowVariable("FLOW_STATE", MakeJson(EnumName(newState)));
    if (newState != oldState) _pOnFlowStateChanged()();
}

void FlowController::OnWake() {
    _pInstance(this);
    // Works before a facade exists too, as the handler is then kept until one initialises.
    FlowFacade::AddLocationHandler(this);
}
