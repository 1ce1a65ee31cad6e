/// Poison, cold or fire: hurts one bike on each tick, on behalf of an attacker.
#pragma once

#include <memory>

#include "actors/status/EffectOverTime.h"
#include "engine/base/Ref.h"

class ActorLogicBike;

class DamageOverTime : public EffectOverTime {
public:
    DamageOverTime(int tickCount, float secondsBetweenTicks, float damage, int damageType);

    void Init(int attackerId, engine::Ref<ActorLogicBike> attacked);
    /// Unbound, with a fresh timer.
    std::unique_ptr<DamageOverTime> GetClone() const;
    /// Binds a clone of this template and gives it to the victim.
    void Inflict(int attackerId, engine::Ref<ActorLogicBike> attacked) const;

private:
    void OnTick() override;

    float _damage;
    int _attackerId = 0;
    engine::Ref<ActorLogicBike> _attacked;
};
