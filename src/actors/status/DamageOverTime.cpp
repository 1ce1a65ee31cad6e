#include "actors/status/DamageOverTime.h"

#include "actors/bike/ActorLogicBike.h"
#include "engine/math/Random.h"
#include "progression/achievements/AchievementsFacade.h"

using namespace engine;

DamageOverTime::DamageOverTime(int tickCount, float secondsBetweenTicks, float damage, int damageType)
    : EffectOverTime(tickCount, secondsBetweenTicks), _damage(damage) {
    _damageType = damageType;
}

void DamageOverTime::Init(int attackerId, Ref<ActorLogicBike> attacked) {
    _attackerId = attackerId;
    _attacked = attacked;
}

std::unique_ptr<DamageOverTime> DamageOverTime::GetClone() const {
    return std::make_unique<DamageOverTime>(_tickCount, _secondsBetweenTicks, _damage, _damageType);
}

void DamageOverTime::Inflict(int attackerId, Ref<ActorLogicBike> attacked) const {
    auto clone = GetClone();
    clone->Init(attackerId, attacked);
    attacked->ApplyEffect(std::move(clone));
}

void DamageOverTime::OnTick() {
    EffectOverTime::OnTick();
    if (!_attacked || _attacked->_pIsDead()) return;
    _attacked->TakeDamage(_damage, _attacked->_pPosition(), Random::OnUnitSphere(), _attackerId, false, _damageType);
    if (const auto achievements = AchievementsFacade::_pInstance()) achievements->_data->RegisterPlayerDamage(_damage);
}
