/*
 * Hurts one bike on each tick in an attacker's name. Inflict leaves its template untouched: it
 * clones it, binds the clone with Init and hands it to the victim's ApplyEffect. After that,
 * UpdateStatus in the base class leads to OnTick until the ticks run out.
 */
#include "actors/status/DamageOverTime.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "progression/achievements/AchievementsFacade.h"

using namespace engine;

namespace {

// Serves the log line; melee and ranged forms share a word.
const char* KindOf(int damageType) {
    using namespace GameDefines::eDamageTypeProject;
    switch (damageType) {
        case POISON_MELEE:
        case POISON_RANGED: return "poison";
        case COLD_MELEE:
        case COLD_RANGED: return "cold";
        case FIRE_MELEE:
        case FIRE_RANGED: return "fire";
        default: return "other";
    }
}

std::string NameOf(const ActorLogicBike& bike) {
    const auto data = bike._pActorData();
    return data ? data->_pBlueprintName() : bike.Owner()->Name();
}

}  // namespace

DamageOverTime::DamageOverTime(int tickCount, float secondsBetweenTicks, float damage, int damageType)
    : EffectOverTime(tickCount, secondsBetweenTicks), _damage(damage) {
    // Set in the body because an initialiser list cannot name a field inherited from the base
    // class.
    _damageType = damageType;
}

void DamageOverTime::Init(int attackerId, Ref<ActorLogicBike> attacked) {
    _attackerId = attackerId;
    _attacked = attacked;
}

std::unique_ptr<DamageOverTime> DamageOverTime::GetClone() const {
    // Copies the ticks that remain, not those it began with: a clone of an effect that has used 2
    // of 5 ticks gets 3.
    return std::make_unique<DamageOverTime>(_tickCount, _secondsBetweenTicks, _damage, _damageType);
}

void DamageOverTime::Inflict(int attackerId, Ref<ActorLogicBike> attacked) const {
    auto clone = GetClone();
    clone->Init(attackerId, attacked);
    attacked->ApplyEffect(std::move(clone));
}

void DamageOverTime::OnTick() {
    // Counts down first, so a tick is used up even when the victim is gone or dead, and the log
    // shows what remains: the first of 3 ticks reports 2 left.
    EffectOverTime::OnTick();
    if (!_attacked || _attacked->_pIsDead()) return;
    _attacked->TakeDamage(_damage, _attacked->_pPosition(), Random::OnUnitSphere(), _attackerId, false, _damageType);
    // What shows a card's effect at work.
    Log::Info(fmt::format("{} takes {:g} {} damage over time, {} tick{} left", NameOf(*_attacked), _damage,
                          KindOf(_damageType), _tickCount, _tickCount == 1 ? "" : "s"));
    if (const auto achievements = AchievementsFacade::_pInstance()) achievements->_data->RegisterPlayerDamage(_damage);
}
