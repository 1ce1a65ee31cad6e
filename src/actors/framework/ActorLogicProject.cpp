/*
 * Ties a pooled actor to its pool and its spawner: disposal hands the object back under the pool
 * type from its Data, and a death or return is reported to the spawner.
 */
#include "actors/framework/ActorLogicProject.h"

#include "actors/framework/ActorDataProject.h"
#include "core/pools/ObjectPoolProject.h"
#include "ride/GameController.h"
#include "ride/encounters/ControllerSpawnerEnemy.h"
#include "ride/road/EnvironmentController.h"

using namespace engine;

Ref<ActorDataProject> ActorLogicProject::_pActorData() const { return _actorData.As<ActorDataProject>(); }
ePooledObjects ActorLogicProject::_pPoolType() const { return _pActorData()->_pPool(); }
const std::string& ActorLogicProject::_pBlueprintName() const { return _actorData->_pBlueprintName(); }

void ActorLogicProject::DisposeOfActorObject() { ObjectPoolProject::ReturnObjectToPool(_pPoolType(), Owner()); }

void ActorLogicProject::NotifySpawnControllerOfDeathOrDespawn() {
    // Emptied before the call, so a ReturnActor that follows a death finds no spawner and reports
    // nothing.
    const auto spawner = std::exchange(_spawner, nullptr);
    // While the scene is torn down the Data, which holds the id, may have gone already.
    if (spawner && _pIdActor() != -1) spawner->OnSpawneeDeath(_pIdActor());
}

bool ActorLogicProject::IsBehindRoad() const {
    const auto ride = GameController::_pInstance();
    // With a minimum z of 40, an actor at 35 is behind and one at 40 is not.
    return ride && ride->_environmentController && _pPosition().z < ride->_environmentController->_pMinZ();
}
