/*
 * Looks up the road point under an actor and keeps it until the actor moves. Initialise rearms the
 * lookup for each life, so the first step makes one even for an actor at rest.
 */
#include "ai/brains/BrainNpc.h"

#include "actors/traffic/ActorLogicNpc.h"
#include "engine/reflection/Type.h"
#include "ride/road/EnvironmentController.h"

using namespace engine;

void BrainNpc::Describe(Type<BrainNpc>& type) {
    type.Base<BrainVehicle>().Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>();
}

BrainNpc::BrainNpc(Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp) : BrainVehicle(actorOwner, bp) {
    RequireOwner(_pOwnerNpc() != nullptr, DEBUG_LOG_PREFIX);
}

Ref<ActorLogicNpc> BrainNpc::_pOwnerNpc() const { return _ownerActor.As<ActorLogicNpc>(); }

void BrainNpc::Initialise() {
    BrainVehicle::Initialise();
    // An obstacle that never moves must not keep the road point of its last life.
    _firstUpdate = true;
}

void BrainNpc::UpdateRoadData() {
    const bool isFirst = std::exchange(_firstUpdate, false);
    // Later steps skip the lookup while the owner stands still, since its position gives no new
    // point.
    if (!isFirst && !(_ownerActor && _ownerActor->_pHasMovedThisFrame())) return;
    if (const auto environment = FindEnvironment()) _roadPoint = environment->GetRoadPointForPosition(_ourPos, false);
}
