#include "actors/RegisterActors.h"

#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/RegisterActorKinds.h"
#include "actors/weapons/RegisterCombat.h"
#include "core/blueprints/ReadProperties.h"
#include "core/defines/GlobalDefines.h"

void RegisterActors(engine::Registry& registry) {
    RegisterActorKinds(registry);
    RegisterCombat(registry);
    DataBlueprints::DeclareReadProperties({{.name = ActorLogicBase::BPPARAM_BRAIN_BLUEPRINT, .names = "blueprint"},
                                           {.name = ActorLogicBase::BPPARAM_BRAIN_CLASSNAME, .names = "class"},
                                           {GameDefines::GlobalDefines::BPPARAM_POOL_NAME}});
}
