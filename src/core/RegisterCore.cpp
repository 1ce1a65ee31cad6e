/*
 * Enters the core module's types in the registry, where reflection finds them:
 * FindBlueprintProblems, for one, searches Registry::Classes() for blueprint-filled classes. The
 * types go in as template arguments, several to a call, so a new one needs its header included and
 * its name in a call.
 */
#include "core/RegisterCore.h"

#include "core/blueprints/BlueprintManager.h"
#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/defines/CurveDataDefinitions.h"
#include "core/pools/BasicPrefabInstantiator.h"
#include "core/pools/ObjectPoolProject.h"
#include "core/pools/PrefabPool.h"
#include "core/spawning/ObjectSpawner.h"
#include "core/startup/InitialisationFacade.h"
#include "core/startup/InitialisationProxy.h"
#include "engine/reflection/Registry.h"

void RegisterCore(engine::Registry& registry) {
    registry.Add<TavrinScriptableObjectReference, CurveDataDefinitions>();
    registry.Add<InitialisationFacade, InitialisationObject, InitialisationProxy>();
    registry.Add<DataBlueprints::BlueprintManager, DataBlueprints::DataBlueprintBehaviour>();
    registry.Add<PrefabPool, PrefabPool::InstanceData, ObjectPoolProject>();
    registry.Add<TavrinEngine::BasicPrefabInstantiator, TavrinEngine::ObjectSpawner>();
}
