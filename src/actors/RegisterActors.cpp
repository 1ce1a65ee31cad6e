#include "actors/RegisterActors.h"

#include "actors/framework/RegisterActorKinds.h"
#include "actors/weapons/RegisterCombat.h"

void RegisterActors(engine::Registry& registry) {
    RegisterActorKinds(registry);
    RegisterCombat(registry);
}
