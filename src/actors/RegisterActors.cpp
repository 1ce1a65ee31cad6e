/*
 * Registers the actor kinds and the combat types with the given registry, then declares the
 * parameters read from actor blueprints, one of which names a brain blueprint, and the class
 * parameter read from that brain blueprint.
 */
#include "actors/RegisterActors.h"

#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/RegisterActorKinds.h"
#include "actors/weapons/RegisterCombat.h"
#include "core/blueprints/ReadProperties.h"
#include "core/defines/GlobalDefines.h"

void RegisterActors(engine::Registry& registry) {
    RegisterActorKinds(registry);
    RegisterCombat(registry);
    using namespace DataBlueprints;
    DeclareReadProperties(
        ReadFrom::ACTOR,
        {{.name = ActorLogicBase::BPPARAM_BRAIN_BLUEPRINT, .names = "blueprint", .of = ReadFrom::BRAIN},
         {GameDefines::GlobalDefines::BPPARAM_POOL_NAME}});
    DeclareReadProperties(ReadFrom::BRAIN, {{.name = ActorLogicBase::BPPARAM_BRAIN_CLASSNAME, .names = "class"}});
}
