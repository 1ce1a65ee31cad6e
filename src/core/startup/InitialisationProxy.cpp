/*
 * Forwards start-up calls to a component that implements ITarget and copies the target's state
 * into the proxy's own. The job manager sees only the proxy, so that copy is what lets dependent
 * steps go on.
 */
#include "core/startup/InitialisationProxy.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void InitialisationProxy::Describe(Type<InitialisationProxy>& type) {
    type.Base<InitialisationObject>().Field("_targetScript", &InitialisationProxy::_targetScript);
}

bool InitialisationProxy::IsProxied(Ref<Component> component) {
    // Compares _targetScript because _target is filled in only when the proxy wakes.
    return component && std::ranges::any_of(component->Owner()->GetComponents<InitialisationProxy>(),
                                            [&](const auto& proxy) { return proxy->_targetScript == component; });
}

void InitialisationProxy::OnWake() {
    if (_targetScript) {
        _target = _targetScript.As<ITarget>();
        if (!_target) {
            Log::Error("[InitialisationProxy] Target script '" + _targetScript->ToString() +
                       "' does not implement ITarget interface");
            // Returns before the base class call, so waking does not queue a proxy whose target
            // cannot be run.
            return;
        }
    }
    if (_target) _target->_pInitialisationState(InitialisationState::WAITING_TO_START);
    InitialisationObject::OnWake();
}

void InitialisationProxy::OnDestroy() {
    if (_target) _target->_pInitialisationState(InitialisationState::FINISHED);
    InitialisationObject::OnDestroy();
}

void InitialisationProxy::startInitialising() {
    // A target that leaves its state at WAITING_TO_START is called again in the next pass.
    if (_target) _target->OnStartInitialising();
    // The target may have destroyed itself.
    if (_target) _currentState = _target->_pInitialisationState();
}

InitialisationState InitialisationProxy::updateInitialisation() {
    if (_target) _currentState = _target->OnUpdateInitialising();
    return _currentState;
}
