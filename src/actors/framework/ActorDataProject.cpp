/*
 * Creates actors from object pools and gives those in use back. A pooled object is activated,
 * placed and given its blueprint first, and only then are its logic and visual initialised, so
 * both can build on the new position and values. The pool it came from is noted on its data before
 * that.
 */
#include "actors/framework/ActorDataProject.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorRegistry.h"
#include "actors/framework/ActorVisualProject.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/reflection/Type.h"

using namespace engine;

void ActorDataProject::Describe(Type<ActorDataProject>& type) {
    type.Base<ActorDataBase>()
        .Field("_name", &ActorDataProject::_name)
        .Field("_poolTakenFrom", &ActorDataProject::_poolTakenFrom)
        .State("_pool", &ActorDataProject::_pool);
}

Ref<ActorLogicBase> ActorDataProject::CreateActor(ePooledObjects objectPool, Vector3 position,
                                                  const DataBlueprint* bp) {
    return CreateActor(objectPool, position, Quaternion::Identity(), bp);
}

Ref<ActorLogicBase> ActorDataProject::CreateActor(ePooledObjects objectPool, Vector3 position, Quaternion rotation,
                                                  const DataBlueprint* bp) {
    const Ref<SceneObject> object = ObjectPoolProject::GetObjectFromPool(objectPool);
    if (!object) return nullptr;
    // A pool's copies wake when they are first activated, and must be awake to be initialised.
    object->SetActive(true);
    const Ref<ActorLogicBase> logic = SetUpActor(object, position, rotation, bp);
    // SetUpActor has already destroyed the object if it had no logic, so it must not be used past
    // this point.
    if (!logic) return nullptr;

    if (const auto data = object->GetComponent<ActorDataProject>()) data->_pool = objectPool;
    logic->InitialiseActor();
    if (const auto visual = object->GetComponent<ActorVisualProject>()) visual->InitialiseActorVisual();
    return logic;
}

void ActorDataProject::ReturnAllActors() {
    // Accepts whatever actor it is given, so the filter holds none back.
    const auto any = [](const ActorLogicBase&) { return true; };
    ActorRegistry<ActorLogicNpc>::ReturnInUse(any);
    ActorRegistry<ActorLogicBike>::ReturnInUse(any);
}
