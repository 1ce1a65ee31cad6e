/// Counts what happens in one ride, for the event that reports its end, and numbers the rides.
#pragma once

#include "actors/framework/ActorEnums.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

// Holds the figures of the current ride in one inner struct, apart from the ride number, which
// lasts from ride to ride and is saved. Small handlers raise the counters as events arrive, and
// GetRunData copies the struct and the number into RunAnalyticData for listeners outside the
// class.
class ControllerDeath;
struct RunAnalyticData;

/// There is one, which outlives the ride scene.
class ControllerAnalyticData : public engine::Component {
public:
    // The names go out as text in the event for the end of a ride, so renaming one changes what is
    // reported.
    ENGINE_NESTED_ENUM(eEndCause, QUIT, CAR, SWORD, GUN, DUMPSTER, MINE, COUNT, UNKNOWN, NONE);

    // A different key would not find the saved number, and the count would start again from 0.
    static constexpr const char* KEY_RUNS = "cadR";

    static engine::Ref<ControllerAnalyticData> _pInstance();
    static engine::Event<>& _pOnRunStart();
    static engine::Event<>& _pOnRunEnd();

    const std::string& _pBike() const { return _ride._bike; }
    int _pCurrentRunNumber() const { return _runNumber; }
    RunAnalyticData GetRunData() const;

private:
    /// What the start of a ride clears.
    struct Ride {
        // Must stay first, as StartRun sets it by position.
        std::string _bike;
        eEndCause _endCause = eEndCause::NONE;
        float _distance = 0;
        float _credits = 0;
        float _duration = 0;
        int _pickupHealth = 0;
        int _pickupBoosts = 0;
        int _pickupAmmo = 0;
        int _pickupCredits = 0;
        int _shotsFired = 0;
        int _swordHits = 0;
        int _swordMisses = 0;
        int _boost = 0;
        int _boostEmpty = 0;
        int _ramps = 0;
        int _enemyDefeatGun = 0;
        int _enemyDefeatSword = 0;
        int _completedMission = 0;
    };

    void OnWake() override;
    void OnStart() override;

    void SaveData();
    void LoadData();
    void StartRun();
    void EndRun();
    void OnGameQuitEarly() { _ride._endCause = eEndCause::QUIT; }
    void OnPlayerDied(ControllerDeath* death);
    void OnPickupCollected(GameDefines::ePickUpType type);
    void OnProjectileFired() { ++_ride._shotsFired; }
    void OnSwipeBegin() { _hitThisSwipe = false; }
    void OnSwipeHit();
    // Adds 1 when no hit came since OnSwipeBegin, and 0 otherwise.
    void OnSwipeEnd() { _ride._swordMisses += !_hitThisSwipe; }
    // A call with false adds 0, so starts alone are counted.
    void OnBoost(bool started) { _ride._boost += started; }
    void OnBoostEmpty() { ++_ride._boostEmpty; }
    void OnRampUsed() { ++_ride._ramps; }
    void OnEnemyDefeat(int damageType);
    void OnMissionComplete() { ++_ride._completedMission; }

    int _runNumber = 0;
    Ride _ride;
    float _runStartTime = 0;  // on the play-time timer
    float _runEndTime = 0;
    bool _hitThisSwipe = false;
};

// GetRunData fills this by position, so a new field needs its value at the same place there.
struct RunAnalyticData {
    int _pRunNumber = 0;
    std::string _pBike;
    ControllerAnalyticData::eEndCause _pEndCause = ControllerAnalyticData::eEndCause::NONE;
    float _pDistance = 0;
    float _pCredits = 0;
    float _pDuration = 0;
    int _pPickupHealth = 0;
    int _pPickupBoosts = 0;
    int _pPickupAmmo = 0;
    int _pPickupCredits = 0;
    int _pShotsFired = 0;
    int _pSwordHits = 0;
    int _pSwordMisses = 0;
    int _pBoost = 0;
    int _pBoostEmpty = 0;
    int _pRamps = 0;
    int _pEnemyDefeatGun = 0;
    int _pEnemyDefeatSword = 0;
    int _pGoalsCompleted = 0;
};
