#include "actors/RegisterActors.h"

#include "actors/weapons/RegisterCombat.h"

void RegisterActors(engine::Registry& registry) { RegisterCombat(registry); }
