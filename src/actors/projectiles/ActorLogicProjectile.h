/// A thrown star or a dropped mine: it flies, may home, and hurts the first other bike whose hit box it reaches.
#pragma once

#include <optional>

#include "actors/framework/ActorLogicProject.h"
#include "engine/physics/Listeners.h"

// Named but not included: this header uses these types only inside Ref, so a source file that
// calls their methods must include their own headers.
class ActorDataProjectile;
class ActorLogicBike;
class ActorMessagesProjectile;
class ActorVisualProjectile;

namespace GameDefines {
ENGINE_ENUM(eProjectileType, STAR, MINE);
}

// OnTriggerEnter is handed just a collider, while OnContactEnter gets a whole Contact. Hit needs a
// point and a normal, so a path to it from the trigger has to supply those itself.
class ActorLogicProjectile : public ActorLogicProject, public engine::TriggerListener, public engine::ContactListener {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicProjectile - ";
    // A squared length: 62500 is 250 * 250. Compare it with another squared value such as
    // _distanceToPlayerSqrd: 200 units away gives 40000, below the limit, and 300 gives 90000,
    // above it.
    static constexpr float DIST_TO_DEMISE_SQRD = 62500;  // from the player
    static constexpr float TIME_LIFE_MIN = 2;            // seconds for which it may be out of view

    static void Describe(engine::Type<ActorLogicProjectile>& type);

    engine::Ref<ActorDataProjectile> _pActorData() const;
    engine::Ref<ActorVisualProjectile> _pActorVis() const;
    engine::Ref<ActorMessagesProjectile> _pActorMsgs() const;
    GameDefines::eProjectileType _pTypeProjectile() const { return _typeProjectile; }
    bool _pMoves() const;
    bool _pHomesOnTarget() const;
    bool _pRotates() const;
    bool _pHasTarget() const { return static_cast<bool>(_targetActor); }

    // The weapon sets these after the initialisation.
    void _pOwnerId(int id) { _ownerId = id; }
    void _pOwnerIsPlayer(bool value);
    void _pDamageType(int type) { _typeDamage = type; }
    void _pDamage(float damage) { _damageFromWeapon = damage; }
    void _pImpulse(float impulse) { _impulseFromWeapon = impulse; }
    // Just stores the reference, as _pStartingDirection just stores its vector.
    void _pTargetActor(engine::Ref<ActorLogicBase> target) { _targetActor = target; }
    // The vector is kept as given and not normalised here, so its length reaches _dirStart too.
    void _pStartingDirection(engine::Vector3 direction) { _dirStart = direction; }
    void SetTargetActor(engine::Ref<ActorLogicBase> target);
    void SetStartingForward(engine::Vector3 forward);

    void InitialiseActor() override;

private:
    // These overrides are private but virtual, so they can still be called through the base
    // classes, though not directly on a projectile from outside.
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnContactEnter(const engine::Contact& contact) override;

    void UpdateMovement();
    void UpdateRoadHeight();
    // Const, like VictimOf: asking changes no member of the projectile.
    bool IsSpent() const;
    engine::Ref<ActorLogicBike> VictimOf(engine::Ref<engine::SceneObject> touched) const;
    void Hit(engine::Ref<ActorLogicBike> victim, engine::Vector3 point, engine::Vector3 normal);
    /// Gives the damage with the cards' bonus.
    float ApplyStarBonuses(engine::Ref<ActorLogicBike> victim) const;

    engine::Ref<engine::SceneObject> _impactEffect;
    GameDefines::eProjectileType _typeProjectile = GameDefines::eProjectileType::STAR;
    std::vector<engine::Ref<engine::SceneObject>> _playerParts;
    std::vector<engine::Ref<engine::SceneObject>> _aiParts;

    int _ownerId = 0;
    bool _ownerPlayer = false;
    int _typeDamage = 0;
    // Stays 0 until the weapon calls _pDamage, just as the impulse stays 0 until _pImpulse.
    float _damageFromWeapon = 0;
    float _impulseFromWeapon = 0;
    // Held as the base type, so a target need not be a bike, whereas VictimOf and Hit deal in
    // ActorLogicBike.
    engine::Ref<ActorLogicBase> _targetActor;

    engine::Vector3 _dirStart;
    engine::Vector3 _dirCurrent;
    engine::Vector3 _lastPlayerPos;
    float _distanceToPlayerSqrd = 0;
    // Empty means that no height is known, which a plain 0 could not tell from a road at height 0.
    std::optional<float> _roadHeight;  // of the road point under it
    float _distanceAboveRoad = 0;
    float _lifeTimer = 0;
    bool _hasDamaged = false;
};
