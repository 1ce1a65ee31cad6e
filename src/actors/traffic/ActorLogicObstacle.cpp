/*
 * Readies an obstacle's loose parts for a new life, after the base has forgotten which bikes it
 * hurt.
 */
#include "actors/traffic/ActorLogicObstacle.h"

#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ObstaclePart.h"
#include "engine/reflection/Type.h"

using namespace engine;

void ActorLogicObstacle::Describe(Type<ActorLogicObstacle>& type) {
    type.Base<ActorLogicNpc>().Field("_parts", &ActorLogicObstacle::_parts);
}

void ActorLogicObstacle::ResetForUse() {
    ActorLogicNpc::ResetForUse();
    for (const Ref<ObstaclePart> part : _parts) {
        if (!part) continue;
        part->_pOwner(this);
        part->_pKnockbackFromPlayer(_pActorData()->_pCollisionKnockbackFromPlayer());
        // A part knocked too far has switched itself off, so it is made active again.
        part->Owner()->SetActive(true);
        part->ResetToInitialPosition();
    }
}
