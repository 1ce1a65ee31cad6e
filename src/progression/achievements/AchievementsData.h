/// The player's lifetime statistics, which the achievements compare with their thresholds.
#pragma once

#include "actors/framework/ActorFwd.h"
#include "engine/base/Event.h"

class ActorLogicBike;
class AMission;
class Module;

class AchievementsData : public engine::Object {
public:
    static constexpr char SAVE_KEY[] = "AchievementsData";

    AchievementsData() { Init(); }

    bool _pHasSavedData() const;
    /// A damaged statistic reads as 0.
    void Deserialize();
    void Serialize() const;
    void EraseSavedData();

    void RegisterPlayerDamage(float damage);
    void RegisterPlayerHitObstacle() { Count(_obstaclesHit); }
    /// Samples the ride; then, if anything has changed, saves and raises `_onUpdate`.
    void Update();
    /// Adds what the ride has gained since the last sample.
    void SampleDistance(float distance);
    /// Saves the missions completed so far with the rest; call it in the batch that saves their advance.
    void SettleMissions();

    engine::Event<> _onUpdate;
    float _totalDistance = 0;
    int _totalKills = 0;
    float _maxHealth = 0;
    int _totalStuds = 0;
    float _maxEnergy = 0;
    int _totalShurikenThrown = 0;
    int _maxShurikenAmmo = 0;
    float _totalDamage = 0;
    int _missonCompelted = 0;
    int _modulesUnlocked = 0;
    int _modulesMaxedOut = 0;
    int _obstaclesHit = 0;

private:
    void Init();
    void Count(int& statistic, int amount = 1);
    void SampleRecords(ActorLogicBike& player);
    template <class Self, class Visitor>
    static void VisitStatistics(Self& self, Visitor visit);

    void OnActorDeath(engine::Ref<TavrinActor::ActorLogicBase> whoDied, int whoKilledThem);
    void OnStudsRewarded(int value) { Count(_totalStuds, value); }
    void OnShurikenThrown() { Count(_totalShurikenThrown); }
    void MissionComplete(engine::Ref<AMission>) {
        Count(_missonCompelted);
        ++_missionsUnsettled;
    }
    void OnUnlockedModule(engine::Ref<Module>) { Count(_modulesUnlocked); }
    void OnMaxedOutModule(engine::Ref<Module>) { Count(_modulesMaxedOut); }

    float _previousDistance = -1;
    /// Completed missions whose advance is not saved yet: left out of the saved count, so that a mission that a kill
    /// offers again counts once when it is completed again.
    int _missionsUnsettled = 0;
    bool _isDirty = false;
};
