/// A fixture that starts the whole game, begins a ride on an empty road, and puts sparring partners on it.
#pragma once

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/visuals/ActorVisualBike.h"
#include "core/pools/PooledObjects.h"
#include "engine/platform/Input.h"
#include "support/GameTest.h"

class ModuleData;

class FightTest : public GameTest {
protected:
    void Configure(engine::Options& options) override;
    void SetUp() override;
    /// From a game just started: past the splash screen to the garage, and from there into a ride.
    void StartRide();
    /// Called in the garage, just before the ride begins.
    virtual void BeforeRide() {}

    /// Any actor, from its pool, at that offset from the player.
    engine::Ref<ActorLogicBase> Place(const std::string& blueprintName, engine::Vector3 offset);
    /// An enemy that is in no squad, and so rides straight on at the player's speed and never strikes.
    engine::Ref<ActorLogicBike> Partner(engine::Vector3 offset, const std::string& blueprintName = "EnemyLarge");
    /// An enemy that fights, as those of a wave do.
    engine::Ref<ActorLogicBike> Opponent(engine::Vector3 offset, const std::string& blueprintName = "EnemyMedium");

    void Tap();
    void StepPastPress();
    void Press(engine::Key key);
    void FinishMove();
    /// Like StepSeconds and StepUntil; with COMBAT_SHOTS set to a folder, they save every few frames there.
    void Watch(float seconds);
    bool WatchUntil(const std::function<bool()>& condition, float maxSeconds = 5);

    /// The number of objects that are out of that pool.
    static int InUse(ePooledObjects pool);
    static bool IsHeard(const std::string& soundGroup);
    static ModuleData& Cards();

    engine::Ref<ActorLogicBike> _player;

private:
    int _watchedFrames = 0;
};
