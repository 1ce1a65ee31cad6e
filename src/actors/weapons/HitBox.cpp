/*
 * Decides when another bike's weapon that touches a bike's trigger box counts as a hit, and what
 * that hit does. A weapon that enters while its wielder attacks with the matching hand lands at
 * once. One that enters earlier leaves its wielder's id in _inCollisionNotAttacking, and
 * OnTriggerStay lands the hit when the attack begins. Both paths end in AllowHit, which restarts
 * the cooldown, deals the damage and pushes the victim. If the attacker is the player and card
 * bonuses exist, a star also slows time and a sword runs ApplyKatanaBonuses.
 */
#include "actors/weapons/HitBox.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/status/DamageOverTime.h"
#include "actors/visuals/ActorVisualBike.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Global.h"
#include "engine/physics/Collider.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievementsFacade.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerTime.h"

using namespace engine;
using namespace GameDefines;

namespace {

constexpr float STAR_HIT_TIME_SCALE = 0.1f;
constexpr float STAR_HIT_SLOW_SECONDS = 0.6f;
constexpr float SWORD_HIT_SHAKE_SECONDS = 0.2f;
constexpr float SWORD_HIT_SHAKE_INTENSITY = 0.46f;

struct HitEvents {
    Event<> swordHit;
};

/// The collider's weapon, if a bike that can attack holds it.
Ref<Weapon> WieldedWeapon(Ref<Collider> collider) {
    const auto weapon = collider->GetComponent<Weapon>();
    // The trigger methods use the owner and its move system without testing them again, so a
    // weapon that lacks either counts as none here.
    return weapon && weapon->_pOwnerActor() && weapon->_pOwnerActor()->_pMoveSysBike() ? weapon : nullptr;
}

}  // namespace

void HitBox::Describe(Type<HitBox>& type) { type.Field("_ownerActor", &HitBox::_ownerActor); }

// One event serves all boxes, so a listener need not know which bike will be struck.
Event<>& HitBox::_pOnSwordHit() { return Global<HitEvents>().swordHit; }

void HitBox::OnWake() {
    _collider = GetComponent<BoxCollider>();
    Owner()->SetLayer(GlobalDefines::LAYER_HITBOX);
}

void HitBox::OnTriggerEnter(Ref<Collider> other) {
    if (!_ownerActor || _ownerActor->_pIsDead()) return;
    const float coolDown = _ownerActor->_pIsPlayer() ? TIME_COOLDOWN_ON_PLAYER : TIME_COOLDOWN_ON_AI;
    // With the AI's 0.5 seconds, a weapon that enters 0.4 seconds after the last hit is dropped
    // here. It is not noted as waiting either, so it has to leave and enter again to count.
    if (Time::Now() - _timeOfLastHit <= coolDown) return;
    const auto weapon = WieldedWeapon(other);
    if (!weapon) return;
    const auto attacker = weapon->_pOwnerActor();
    if (attacker->_pIsDead() || attacker == _ownerActor) return;
    if (!GlobalDefines::_pFriendlyFire() && attacker->_pAllegiance() == _ownerActor->_pAllegiance()) return;

    const MovementSystemBike& moves = *attacker->_pMoveSysBike();
    if (!moves._pIsAttacking()) {
        const int id = attacker->_pIdActor();
        // The list holds a bike's id once, even if two of its weapons touch the box.
        if (!CollectionExtensions::Contains(_inCollisionNotAttacking, id)) _inCollisionNotAttacking.push_back(id);
    } else if (weapon->_pLeftHanded() ? moves._pIsAttackingWithLeftHand() : moves._pIsAttackingWithRightHand()) {
        AllowHit(*weapon);
    }
}

void HitBox::OnTriggerStay(Ref<Collider> other) {
    const auto weapon = _inCollisionNotAttacking.empty() ? nullptr : WieldedWeapon(other);
    if (!weapon) return;
    const MovementSystemBike& moves = *weapon->_pOwnerActor()->_pMoveSysBike();
    if (!moves._pIsAttacking() || weapon->_pLeftHanded() != moves._pIsAttackingWithLeftHand()) return;
    // Erasing the id ties the hit to one entry: later frames of the same swing find nothing to
    // erase and do no more damage.
    if (std::erase(_inCollisionNotAttacking, weapon->_pOwnerActor()->_pIdActor()) > 0) AllowHit(*weapon);
}

void HitBox::OnTriggerExit(Ref<Collider> other) {
    if (const auto weapon = WieldedWeapon(other)) {
        // Without this, the id would still be waiting after the weapon has left, and a later touch
        // could land on the strength of it.
        std::erase(_inCollisionNotAttacking, weapon->_pOwnerActor()->_pIdActor());
    }
}

void HitBox::AllowHit(const Weapon& weapon) {
    _timeOfLastHit = Time::Now();
    const auto attacker = weapon._pOwnerActor();
    const Vector3 source = weapon._pDamageSource();
    // Points from the centre of the box towards the source of the blow, so the knockback starts as
    // its opposite.
    const Vector3 direction = _collider ? (source - _collider->WorldBounds().center).Normalized() : Vector3::Forward();

    float damage = weapon._pDamage();
    const ModuleData* cards = attacker->_pIsPlayer() ? CardBonuses() : nullptr;
    if (cards && weapon._pTypeWeapon() == eWeaponType::STAR) {
        if (const auto time = ControllerTime::_pInstance()) time->SlowTime(STAR_HIT_TIME_SCALE, STAR_HIT_SLOW_SECONDS);
    } else if (cards && weapon._pTypeWeapon() == eWeaponType::KATANA) {
        damage += cards->_katanaBonusDamage;
        // The bonus is already in the damage: a sword of 10 with a bonus of 5 registers 15, the
        // same amount that TakeDamage gets below.
        ApplyKatanaBonuses(*cards, *attacker, damage);
    }
    _ownerActor->TakeDamage(damage, source, direction, attacker->_pIdActor(), false, weapon._pDamageType());

    // An enemy's blow from ahead must not brake the player.
    Vector3 knockback = -direction;
    if (direction.z > 0 && !attacker->_pIsPlayer()) {
        // For a direction of (0.6, 0, 0.8) the plain knockback is (-0.6, 0, -0.8). Its z becomes
        // 0.2, and normalizing gives about (-0.95, 0, 0.32): still sideways, but now slightly
        // forward.
        knockback.z = 1 - direction.z;
        knockback = knockback.Normalized();
    }
    _ownerActor->ApplyKnockbackFromDamage(knockback, weapon._pImpulse());
}

void HitBox::ApplyKatanaBonuses(const ModuleData& cards, ActorLogicBike& player, float damage) {
    const auto showOnPlayer = [&](ePickUpType effect) {
        if (const auto visual = player._pActorVis()) visual->ApplyParticleEffectToActor(effect);
    };
    if (const auto achievements = AchievementsFacade::_pInstance()) achievements->_data->RegisterPlayerDamage(damage);
    player.Heal(cards._katanaLifeSteal);
    if (cards._katanaLifeSteal > 0) showOnPlayer(ePickUpType::HEALTH);
    for (const StudsReward& reward : cards._katanaStudsOnHit) {
        PayStuds(reward);
        showOnPlayer(ePickUpType::STUDS);
    }
    if (BrainBike* brain = _ownerActor->_pBrainBike()) brain->Stun(cards._katanaStunTime);
    ControllerSpecialMove::_pBarValueChange(cards._katanaEnergyOnHit);
    if (cards._katanaEnergyOnHit > 0) showOnPlayer(ePickUpType::ENERGY);
    for (const auto& dot : cards._katanaDotsOnHit) dot->Inflict(player._pIdActor(), _ownerActor);
    if (const auto camera = ControllerCamera::_pInstance())
        camera->ShakeCamera(SWORD_HIT_SHAKE_SECONDS, SWORD_HIT_SHAKE_INTENSITY, true);
    // Listeners run before AllowHit calls TakeDamage for this blow.
    _pOnSwordHit()();
}
