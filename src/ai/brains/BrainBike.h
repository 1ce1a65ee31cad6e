/// The brain of every bike: obstacles and neighbours for an enemy, attack requests for the player.
#pragma once

#include <limits>

#include "ai/brains/BrainVehicle.h"

class ActorLogicBike;
class ActorLogicNpc;
class BikeAvoidance;
class Weapon;

class BrainBike : public BrainVehicle {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "BrainBike - ";
    static constexpr float RADIUS_KILL_SPHERE_SQRD = 10000;
    static constexpr float DIST_TO_AVOID_OBSTACLE = 6;
    static constexpr float DIST_TO_AIMFOR_OBSTACLE = 11;
    static constexpr float DIST_TO_STOP_CONSIDERING_OBSTACLE = 0;

    static void Describe(engine::Type<BrainBike>& type);

    BrainBike(engine::Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp);
    ~BrainBike() override;

    engine::Ref<ActorLogicBike> _pOwnerBike() const { return _ownerBike; }
    /// None when the owner is no bike.
    BikeAvoidance* _pBikeAvoidance() const { return _bikeAvoidance.get(); }
    /// One of Region, given by the squad's tactic.
    int _pCurrentRegion() const { return _currentRegion; }
    void _pCurrentRegion(int region) { _currentRegion = region; }
    bool _pIsRetreating() const;
    bool _pIsStunned() const;

    /// The weapon of the present or next attack move.
    engine::Ref<Weapon> _pWeaponInUse() const { return _weaponInUse; }
    void _pWeaponInUse(engine::Ref<Weapon> weapon) { _weaponInUse = weapon; }
    void _pTimeOfLastAttackFinishMelee(float time) { _timeOfLastAttackMelee = time; }
    void _pTimeOfLastAttackFinishRanged(float time) { _timeOfLastAttackRanged = time; }

    engine::Ref<ActorLogicNpc> _pObstacleInMind() const { return _avoidingObstacle; }
    bool _pHasObstacleToAvoid() const { return static_cast<bool>(_avoidingObstacle); }
    bool _pObstacleAttractsUs() const;
    /// Whether the obstacle in mind is near enough to the bike's line to matter.
    bool _pConsiderActingOnObstacle() const;

    void Initialise() override;
    void Update() override;
    void FixedUpdate() override;
    int GetBehaviourEnumFromNameString(std::string_view name) const override;
    void CreateBehaviour(int behaviour, std::unique_ptr<BehaveBase>& slot) const override;

    /// Gives up the fight for the rest of this life.
    void Retreat();
    /// Stuns add up.
    void Stun(float stunTime);

protected:
    void UpdateAttacks() override;

private:
    void DampDriftTowardsPlayer();
    void UpdateObstacleDetection();
    void ApplyKillFloor();

    engine::Ref<ActorLogicBike> _ownerBike;
    int _currentRegion = 0;
    float _timeOfLastAttackMelee = std::numeric_limits<float>::lowest();
    float _timeOfLastAttackRanged = std::numeric_limits<float>::lowest();
    engine::Ref<Weapon> _weaponInUse;
    engine::Ref<ActorLogicNpc> _avoidingObstacle;
    std::unique_ptr<BikeAvoidance> _bikeAvoidance;
};
