/*
 * Queues a step with the facade when it wakes, withdraws it when it is destroyed, and keeps the
 * list of steps it waits for. The facade passes that list to its job manager on queueing, and the
 * manager then calls Start() and Update() pass by pass, judging progress by _currentState.
 */
#include "core/startup/InitialisationObject.h"

#include "core/startup/InitialisationFacade.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void InitialisationObject::Describe(Type<InitialisationObject>& type) {
    type.Field("_initDepends", &InitialisationObject::_initDepends)
        .State("_currentState", &InitialisationObject::_currentState);
}

void InitialisationObject::AddInitialisationDependency(Ref<InitialisationObject> newDep) {
    if (_pIsFinished()) {
        Log::Warning(
            "[InitialisationObject] Adding dependency: New dependency will have no effect because initialisaion has "
            "already finished");
    }
    RecordDependency(newDep);
}

bool InitialisationObject::TryAddInitialisationDependency(Ref<SceneObject> objA, Ref<SceneObject> dependsOnObjB) {
    if (!objA || !dependsOnObjB) return false;
    const auto step = objA->GetComponent<InitialisationObject>();
    const auto dependency = dependsOnObjB->GetComponent<InitialisationObject>();
    if (!step || !dependency) return false;
    step->AddInitialisationDependency(dependency);
    return true;
}

// The facade records the same links again whenever it reorders its steps, so duplicates are
// dropped here.
void InitialisationObject::RecordDependency(Ref<InitialisationObject> dependency) {
    if (std::find(_initDepends.begin(), _initDepends.end(), dependency) == _initDepends.end())
        _initDepends.push_back(dependency);
}

void InitialisationObject::OnWake() {
    // Without a facade the step is not queued and its state stays as it was.
    if (const auto facade = InitialisationFacade::_pInstance()) {
        facade->addToQueue(this);
        _currentState = InitialisationState::WAITING_TO_START;
    }
}

void InitialisationObject::OnDestroy() {
    _currentState = InitialisationState::FINISHED;
    if (InitialisationFacade::_pExists()) InitialisationFacade::_pInstance()->removeFromQueue(this);
}

bool InitialisationObject::Start() {
    startInitialising();
    // A step that went straight to FINISHED also counts as started, and the job manager then never
    // calls its Update().
    return _currentState != InitialisationState::WAITING_TO_START;
}
