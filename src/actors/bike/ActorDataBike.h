/// A bike's tuning, the state flags that its Visual shows, and the registry of all bikes.
#pragma once

#include "actors/framework/ActorEnums.h"
#include "actors/vehicles/ActorDataVehicle.h"

class ActorLogicBike;
class RoadData;

// Holds two kinds of state. The fields up to _healthMaxKids are tuning, bound by Describe and
// given only getters here. The health fraction and the flags are live state, which
// ActorLogicBike::UpdateFlags writes for others to read.
class ActorDataBike : public ActorDataVehicle {
public:
    static void Describe(engine::Type<ActorDataBike>& type);

    /// Parked and pooled bikes too.
    static const std::vector<engine::Ref<ActorLogicBike>>& _pListActorLogicBikes();
    // False, with an empty reference, when no bike has that id.
    static bool FindActorLogicBike(int idActor, engine::Ref<ActorLogicBike>& bike);
    static engine::Ref<ActorLogicBike> GetPlayerBike();
    /// Zero when there is none.
    static engine::Vector3 GetPositionOfPlayerBike();
    // Null when no bike has that id.
    static RoadData* GetRoadDataForBike(int idActor);
    /// These give the largest float when no bike is alive.
    static float GetDistanceToNearestBike(engine::Vector3 pos);
    static float GetNearestBikeToPos(engine::Vector3 pos, engine::Ref<ActorLogicBike>& bike,
                                     const std::vector<int>& exclusions = {});
    /// Zero when there is none. A bike in its pool counts as dead.
    static engine::Vector3 GetPositionOfNearestDeadBike(int actorIdOfWhoIsAsking, engine::Vector3 pos);

    const std::string& _pMaterialPawnlet() const { return _materialPawnlet; }
    /// The names of the weapon blueprints for each hand.
    const std::vector<std::string>& _pAttachBpsLeft() const { return _attachLeftHand; }
    const std::vector<std::string>& _pAttachBpsRight() const { return _attachRightHand; }
    const std::string& _pAttachPoolNameHead() const { return _attachHead; }
    const std::string& _pAttachPoolNameShoulders() const { return _attachShoulders; }
    const std::string& _pAttachPoolNameBack() const { return _attachBack; }
    float _pSmokeStartLifeValueNorm() const { return _smokeStart; }
    int _pAmmoStars() const { return _ammoStars; }
    int _pAmmoMines() const { return _ammoMines; }
    // Paid for deaths by blade; ActorLogicBike::GatherDeathData decides that.
    float _pEnergyAwardOnDeath() const { return _energyAward; }
    bool _pPushBikeIdle() const { return _pushBikeIdle; }
    // The value at full health. ActorLogicBike scales it by the health left, so 4 at half health
    // counts as 2.
    float _pSpawnPriority() const { return _spawnPriority; }
    // Stands in for _healthMaxBase while the flow is in its Kid state.
    float _pHealthMaxKids() const { return _healthMaxKids; }

    // A copy from the last UpdateFlags, so it can lag behind a hit taken since.
    float _pHealthNormalised() const { return _healthNormalised; }
    void _pHealthNormalised(float value) { _healthNormalised = value; }
    GameDefines::eBikeFlags _pFlags() const { return _flags; }
    // Replaces the whole set; SetFlag changes one flag and leaves the others.
    void _pFlags(GameDefines::eBikeFlags flags) { _flags = flags; }
    // True if at least one bit of the argument is set. SetFlag relies on this test, so pass it
    // single-bit flags: a mixed mask would count as set when half of it is.
    bool CheckFlag(GameDefines::eBikeFlags flag) const { return (int(_flags) & int(flag)) != 0; }
    void SetFlag(GameDefines::eBikeFlags flag, bool set);
    // Exclusive or flips the bit and keeps the rest: 6 with flag 2 becomes 4, and 4 with flag 2
    // becomes 6 again.
    void ToggleFlag(GameDefines::eBikeFlags flag) { _flags = GameDefines::eBikeFlags(int(_flags) ^ int(flag)); }

private:
    void OnWake() override;
    void OnDestroy() override;

    std::string _materialPawnlet;
    std::vector<std::string> _attachLeftHand;
    std::vector<std::string> _attachRightHand;
    std::string _attachHead;
    std::string _attachShoulders;
    std::string _attachBack;
    float _smokeStart = 0;
    int _ammoStars = 0;
    int _ammoMines = 0;
    float _energyAward = 0;
    bool _pushBikeIdle = false;
    float _spawnPriority = 0;
    float _healthMaxKids = 0;

    // Full health until the first UpdateFlags.
    float _healthNormalised = 1;
    GameDefines::eBikeFlags _flags{};
    engine::Ref<ActorLogicBike> _actorLogicBike;
};
