/// A motorbike and its fighting rider, the player's or an enemy's.
#pragma once

#include "actors/vehicles/ActorLogicVehicle.h"

class ActorDataBike;
class ActorMessagesBike;
class ActorVisualBike;
class BikeDeflector;
class BrainBike;
class ControllerDeath;
class ControllerStuckReset;
class EffectOverTime;
class EffectsOverTimeController;
class HitBox;
class MovementSystemBike;
class SpecialAttackObject;
class SpecialAttackWeapon;
class Weapon;

namespace GameDefines {
enum class eWeaponType;
}

/// The bodies are in ActorLogicBike.cpp (riding), BikeWeapons.cpp and BikeHealth.cpp.
class ActorLogicBike : public ActorLogicVehicle {
public:
    static constexpr float DAMAGE_FROM_DEAD_BIKE = 800;
    static constexpr float DURATION_SPARK = 0.2f;
    static constexpr float DURATION_DEATH = 5;
    static constexpr float MODIFIER_IMPULSE_POST_DEATH = 0.1f;
    static constexpr float IMPULSE_ONPLAYERHIT = 15;
    static constexpr float TIME_ALLOW_JUMP_AFTER_RAMP = 1;
    static constexpr float TORQUE_ONDEATH = 175;
    static constexpr float IMPULSE_ONDEATH_FORWARD = 55;
    static constexpr float IMPULSE_ONDEATH_UP = 20;

    using Weapons = std::vector<engine::Ref<Weapon>>;

    static void Describe(engine::Type<ActorLogicBike>& type);

    ActorLogicBike();
    ~ActorLogicBike() override;

    static engine::Event<ControllerDeath*>& _pOnPlayerDied();
    /// With the damage type; for quiet deaths too.
    static engine::Event<int>& _pOnAiDied();
    static engine::Event<GameDefines::ePickUpType>& _pOnPickupCollected();
    static engine::Event<>& _pOnProjectileFired();
    static engine::Event<>& _pOnRampJumped();

    engine::Ref<ActorDataBike> _pActorData() const;
    engine::Ref<ActorVisualBike> _pActorVis() const;
    engine::Ref<ActorMessagesBike> _pActorMsgs() const;
    BrainBike* _pBrainBike() const;
    MovementSystemBike* _pMoveSysBike() const;
    ControllerStuckReset* _pStuckController() const { return _stuckReset.get(); }
    ControllerStuckReset* _pResetHandler() const { return _stuckReset.get(); }
    ControllerDeath* _pDeathData() const { return _deathData.get(); }

    // Riding.
    bool _pIsPlayer() const override { return _isPlayer; }
    void _pIsPlayer(bool value) override;
    bool _pIsTargetable() const override { return true; }
    bool _pIsSpecial() const { return _isSpecial; }
    bool _pJumpedRamp() const { return _jumpedRamp; }
    int _pSpawnerId() const { return _spawnerId; }
    void _pSpawnerId(int id) { _spawnerId = id; }
    /// Falls with its health: a full squad drops its lowest.
    float _pSpawnPriority() const;
    bool _pIsRetreating() const;
    bool _pIsShooting() const;
    bool _pShootingStateChange() const { return _shootingStateChanged; }
    bool _pIsPlayingMoveFromAttackBehaviour() const;
    bool _pHasEnemyInMeleeRange() const;
    bool _pHasEnemyClose() const;
    bool _pHasEnemyInRangedRange() const;

    void InitialiseActor() override;
    void ResetForNewLife();
    void Retreat();
    void OnPickupCollected(GameDefines::ePickUpType type);

    // Weapons. `handed` is negative for the left hand, positive for the right and 0 for either.
    const Weapons& _pWeaponsMelee() const { return _weaponsMelee; }
    const Weapons& _pWeaponsRanged() const { return _weaponsRanged; }
    const std::vector<engine::Ref<SpecialAttackWeapon>>& _pWeaponsSpecial() const { return _weaponsSpecial; }
    bool _pHasAmmo() const override;
    bool _pCouldUseStars() const;
    bool _pCouldUseMines() const;
    /// The largest float without such a weapon.
    float _pShortestWeaponCoolDownMelee() const;
    float _pShortestWeaponCoolDownRanged() const;
    float _pLongestWeaponRangeMelee() const;

    void RegisterWeapon(engine::Ref<Weapon> weapon);
    void DeRegisterWeapon(engine::Ref<Weapon> weapon);
    engine::Ref<Weapon> GetWeaponOfType(GameDefines::eWeaponType type, int handed = 0) const;
    /// Puts all the others away.
    void DrawWeaponsOfType(GameDefines::eWeaponType type, int handed = 0);
    bool IsWeaponDrawn(GameDefines::eWeaponType type, int handed = 0) const;
    void SheathAllWeapons();
    // These know only the ranged weapons.
    bool HasWeapon(GameDefines::eWeaponType type) const;
    int GetAmmoForWeapon(GameDefines::eWeaponType type) const;
    int GetMaxAmmoForWeapon(GameDefines::eWeaponType type) const;
    void DeltaAmmoForWeapon(GameDefines::eWeaponType type, int amount);
    /// Releases a projectile from the weapon in use; false when there is none to release.
    bool SpawnProjectileEvent();

    // Health.
    float _pHealth() const override { return _healthCurrent; }
    /// Cards may let the player's health rise above its maximum for a while.
    void _pHealth(float value) override;
    float _pHealthMax() const override;
    float _pHealthMaxPossible() const;
    float _pHealthMaxAsPercentOfHighestPossibleMax() const { return _pHealthMax() / _pHealthMaxPossible(); }

    void Heal(float healthAmount) { _pHealth(_pHealth() + healthAmount); }
    /// Adds a fraction of a star.
    void AddShuriken(float proportion) { _additionalShurikenProportion += proportion; }
    void ApplyEffect(std::unique_ptr<EffectOverTime> effect);
    void TakeDamage(float amount, engine::Vector3 pos, engine::Vector3 normal, int damagerActorId, bool quiet,
                    int damageType) override;
    void GatherDeathData(int damageType, int killerId);
    void OnDeath(bool quiet, int damageType, int killerId) override;
    void MakeFlip();
    /// Kicks the tail sideways.
    void MakeUnstable();
    void ApplyKnockbackFromDamage(engine::Vector3 direction, float impulse);
    void ApplyKnockbackFromCollidionWithPlayer(engine::Vector3 direction);

    /// Hit by enemies' weapons, and by the player's.
    engine::Ref<HitBox> _hitBoxAi;
    engine::Ref<HitBox> _hitBoxPlayer;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;

    void OnSpecialMoveStart(bool start);
    void UpdateFlags();
    void UpdateRampJump();
    void UpdatePlayerActions();
    bool IsLeftBehind() const;
    void OnTouchedByBike(const ActorLogicBike& other, engine::Vector3 point);

    void SetUpPlayerWeapons();
    void RefillWeapon(Weapon& weapon) const;
    void UpdateWeaponFlags();
    engine::Ref<Weapon> FirstRangedWeapon(GameDefines::eWeaponType type) const;

    void UpdateRegeneration();
    void GiveRewardsForBeingHit(int damagerActorId, int damageType);
    void ShowPickupEffect(GameDefines::ePickUpType type) const;
    void OnPlayerDeath(bool quiet);
    void Fall();
    void AddKnockback(engine::Vector3 direction, float impulse);

    engine::Ref<BikeDeflector> _deflector;  // active only on the player's bike

    int _killerId = -1;
    int _spawnerId = -1;
    bool _jumpedRamp = false;
    bool _hasWeaponMine = false;
    bool _hasWeaponStar = false;
    bool _isSpecial = false;
    bool _lastShootingState = false;
    bool _shootingStateChanged = false;
    // Seconds left.
    float _timerSparkLeft = 0;
    float _timerSparkRight = 0;
    float _timerDeath = 0;
    float _timerRamp = 0;
    // Fractions on their way to a whole stud and a whole star.
    float _bonusStuds = 0;
    float _additionalShurikenProportion = 0;
    float _energyToAwardOnDeath = 0;
    Weapons _weaponsAll;
    Weapons _weaponsMelee;
    Weapons _weaponsRanged;
    std::vector<engine::Ref<SpecialAttackWeapon>> _weaponsSpecial;
    std::vector<engine::Ref<SpecialAttackObject>> _specialAttackElements;
    std::unique_ptr<ControllerDeath> _deathData;
    std::unique_ptr<ControllerStuckReset> _stuckReset;
    std::unique_ptr<EffectsOverTimeController> _effectsOverTimeController;
};
