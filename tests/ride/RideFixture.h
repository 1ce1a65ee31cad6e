/// The shipped ride scene by itself, without the screens or the flow.
#pragma once

#include "actors/bike/ActorLogicBike.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "ride/GameController.h"
#include "ride/selection/OrrinValet.h"
#include "support/GameTest.h"

class RideFixture : public GameClassesTest {
protected:
    using EState = GameController::EState;

    static engine::Ref<GameController> Game() { return GameController::_pInstance(); }
    static engine::Ref<ActorLogicBike> Player() { return GameController::FindPlayer(); }
    static void Hold(engine::Key key, bool isDown = true) { engine::Input::Inject(engine::KeyEvent{key, isDown}); }

    bool Reaches(EState state, float maxSeconds = 10) {
        return StepUntil([&] { return Game() && Game()->CurrentState() == state; }, maxSeconds);
    }
    void OpenShowroom() {
        engine::Scenes::Load("Ride");
        ASSERT_TRUE(Reaches(EState::BikeSelect));
    }
    /// As after a retry, and with nothing on the road.
    void StartRide() {
        engine::Scenes::Load("Ride");
        Game()->Restart(true);
        Game()->_startingAreaEnemies.clear();
        ASSERT_TRUE(Reaches(EState::Running));
    }
};
