/*
 * Ticks a bike's effects on each Update and sweeps out the finished ones at intervals. The state
 * queries search the same list by damage type.
 */
#include "actors/status/EffectsOverTimeController.h"

#include <algorithm>

#include "actors/framework/ActorEnums.h"
#include "engine/scene/Time.h"

using namespace engine;
using namespace GameDefines::eDamageTypeProject;

bool EffectsOverTimeController::_pIsPoisoned() const { return HasEffect(POISON_MELEE, POISON_RANGED); }
bool EffectsOverTimeController::_pIsFrozen() const { return HasEffect(COLD_MELEE, COLD_RANGED); }
bool EffectsOverTimeController::_pIsBurned() const { return HasEffect(FIRE_MELEE, FIRE_RANGED); }

bool EffectsOverTimeController::HasEffect(int meleeType, int rangedType) const {
    return std::ranges::any_of(_effects, [&](const auto& effect) {
        return effect->_pDamageType() == meleeType || effect->_pDamageType() == rangedType;
    });
}

void EffectsOverTimeController::ApplyEffect(std::unique_ptr<EffectOverTime> eot) {
    if (eot) _effects.push_back(std::move(eot));
}

// The index runs down from the size at the start, so effects added by a tick wait for the next
// update. An empty list ends the loop at once, since the index is tested before it is lowered.
void EffectsOverTimeController::Update() {
    // By index, because a tick may add effects.
    for (size_t i = _effects.size(); i-- > 0;) _effects[i]->UpdateStatus(Time::Delta());

    _timer += Time::Delta();
    if (_timer < _garbageColletionTime) return;
    _timer = 0;
    // Erasing after the loop keeps its indices valid. Until then a finished effect stays
    // harmlessly listed, as UpdateStatus returns at once for it.
    std::erase_if(_effects, [](const auto& effect) { return effect->_pIsFInished(); });
}
