/// Chooses where and how the player's death plays: at a spot ahead, on the road, or in the skip that killed the bike.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class ActorLogicBike;
class ActorLogicNpc;
class ActorLogicObstacle;
class DeathLocation;

ENGINE_ENUM(DeathType, LOCATION, ROAD, SKIP);

struct ChosenData {
    ChosenData() = default;
    explicit ChosenData(DeathType type) : _type(type) {}

    DeathType _type = DeathType::LOCATION;
    int _animId = 0;
    engine::Vector3 _position;
    engine::Vector3 _forward;
    engine::Ref<DeathLocation> _deathLoc;
    engine::Ref<ActorLogicObstacle> _skip;
};

class ControllerDeath {
public:
    explicit ControllerDeath(engine::Ref<ActorLogicBike> owner) : _owner(owner) {}

    void GatherDeathData(int damageType, int killerId);
    /// Makes the choice, fades the music and stops the traffic. Check _pInError afterwards.
    void KickOff();
    void Reset();

    bool _pInError() const { return _inError; }
    bool _pHasValidData() const { return _hasValidData; }
    bool _pIsFinished() const { return !_running; }
    bool _pHasChosenLocation() const { return _chosenData.has_value(); }
    /// Null without a choice.
    const ChosenData* _pChosenData() const { return _chosenData ? &*_chosenData : nullptr; }
    int _pDamageType() const { return _damageType; }
    bool _pSkipDeath() const { return _chosenData && _skip && _chosenData->_type == DeathType::SKIP; }

private:
    void FindSkip();
    void ConvertObjectsToLocations();
    void FindRoadLocation();
    void ChooseDeathLocation();

    engine::Ref<ActorLogicBike> _owner;
    int _killerId = -1;
    int _damageType = -1;
    bool _running = false;
    bool _hasValidData = false;
    bool _inError = false;
    engine::Vector3 _startDirection = engine::Vector3::Forward();
    std::optional<engine::Vector3> _roadPosition;  // the look-ahead point's centre, when that is clear of traffic
    std::optional<ChosenData> _chosenData;
    std::vector<engine::Ref<DeathLocation>> _locationsToConsider;
    engine::Ref<ActorLogicNpc> _skip;
};
