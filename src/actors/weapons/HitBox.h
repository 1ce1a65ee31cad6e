/// A trigger box on a bike that takes the hits of other bikes' swords and blades.
#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

namespace engine {
class BoxCollider;
}
class ActorLogicBike;
class ModuleData;
class Weapon;

class HitBox : public engine::Component, public engine::TriggerListener {
public:
    // Seconds after a hit in which the box ignores weapons that enter it.
    static constexpr float TIME_COOLDOWN_ON_PLAYER = 0.75f;
    static constexpr float TIME_COOLDOWN_ON_AI = 0.5f;

    static void Describe(engine::Type<HitBox>& type);
    /// The player's sword has landed.
    static engine::Event<>& _pOnSwordHit();

    engine::Ref<ActorLogicBike> _pOwnerActor() const { return _ownerActor; }
    void _pOwnerActor(engine::Ref<ActorLogicBike> owner) { _ownerActor = owner; }

private:
    void OnWake() override;
    void OnDisable() override { _inCollisionNotAttacking.clear(); }
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerStay(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;

    void AllowHit(const Weapon& weapon);
    void ApplyKatanaBonuses(const ModuleData& cards, ActorLogicBike& player, float damage);

    engine::Ref<ActorLogicBike> _ownerActor;
    float _timeOfLastHit = 0;
    engine::Ref<engine::BoxCollider> _collider;
    std::vector<int> _inCollisionNotAttacking;  // actor ids
};
