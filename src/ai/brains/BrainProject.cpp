/*
 * Passes attack requests on to the base, unless the tutorial is active and forbids that kind of
 * attack.
 */
#include "ai/brains/BrainProject.h"

#include "actors/framework/ActorLogicProject.h"
#include "engine/reflection/Type.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void BrainProject::Describe(Type<BrainProject>& type) {
    type.Base<BrainActorBase>().Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>();
}

BrainProject::BrainProject(Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp) : BrainActorBase(actorOwner, bp) {
    RequireOwner(_pOwnerProject() != nullptr, DEBUG_LOG_PREFIX);
}

Ref<ActorLogicProject> BrainProject::_pOwnerProject() const { return _ownerActor.As<ActorLogicProject>(); }

void BrainProject::RequestAttack(int attackId) {
    if (ControllerFtue::_pFtueActive()) {
        // A forbidden request is dropped rather than stored, so it does not fire once the tutorial
        // allows it, and a request stored earlier stays as it was.
        if (attackId == ATTACK_ID_RANGED && !ControllerFtue::_pInputAllowedRanged()) return;
        if (attackId == ATTACK_ID_MELEE && !ControllerFtue::_pInputAllowedMelee()) return;
    }
    BrainActorBase::RequestAttack(attackId);
}
