/*
 * Puts the player through a ramp, a blocked road and its own death, and checks how physics, moves,
 * camera and game state answer. Each test begins in the ride that the fixture has started and
 * steps the game until a sign of the event shows, then compares positions and states. The two
 * death tests differ in their start: one lets an opponent strike the last blow, the other deals
 * the damage itself and asks for the death move by hand.
 */
#include "actors/combat/FightTest.h"
#include "actors/moves/DeathMoves.h"
#include "actors/rider/ManagerPawnlet.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "presentation/cameras/CamerasManager.h"
#include "ride/GameController.h"
#include "ride/death/ControllerDeath.h"
#include "ride/death/DeathLocation.h"

using namespace engine;
using namespace GameDefines;

TEST_F(FightTest, ARampGivesAJumpAndATrick) {
    const MovementSystemBike& moves = *_player->_pMoveSysBike();
    Place("ObstacleRamp", {0, 0, 60});
    // The ramp stands 60 ahead in the player's own line, so the bike meets it without steering.
    ASSERT_TRUE(StepUntil([&] { return moves._pIsDoingATrick(); }, 2));
    Watch(0.4f);
    EXPECT_GT(_player->_pPosition().y, 4);
    // Layer 3 has to be out of its idle state and at full weight together; either alone would not
    // show that the trick is what the animator plays.
    EXPECT_FALSE(moves.IsInAnimatorState(AnimatorHash("Tricks.Idle_Speed0"), 3));
    EXPECT_EQ(moves._pAnimatorOwner()->LayerWeight(3), 1);
    FinishMove();
    EXPECT_LT(_player->_pPosition().y, 1);
    EXPECT_EQ(_player->_pHealth(), _player->_pHealthMax());
}

TEST_F(FightTest, AStuckBikeIsPutBackInTheMiddleOfTheRoad) {
    // The key is held by a bare press event, and the release has to be sent as well, or the bike
    // would go on steering right.
    Input::Inject(KeyEvent{Key::RightArrow, true});
    ASSERT_TRUE(StepUntil([&] { return _player->_pPosition().x > 9; }));
    Input::Inject(KeyEvent{Key::RightArrow, false});
    // Fourteen wide and centred at x 12, the wall reaches from x 5 to 19. It blocks a bike beyond
    // x 9 and leaves the middle of the road open.
    const auto wall = Spawn(R"({"components": {"BoxCollider": {"size": [14, 20, 4]}}})");
    wall->SetPosition({12, 0, _player->_pPosition().z + 40});
    StepSeconds(1.5f);
    // Still short of the wall after a second and a half, the bike can get 20 past it only by
    // leaving its line, which the last check finds near x 0.
    EXPECT_LT(_player->_pPosition().z, wall->Position().z);
    EXPECT_TRUE(StepUntil([&] { return _player->_pPosition().z > wall->Position().z + 20; }, 4));
    EXPECT_NEAR(_player->_pPosition().x, 0, 2);
}

TEST_F(FightTest, ThePlayersDeathThrowsTheRiderPlaysItsCameraAndReachesTheResults) {
    // With one point of health left, the opponent's first hit that does damage is deadly.
    _player->_pHealth(1);
    // Fetched while the rider still sits on the bike, because after the death it no longer has a
    // parent.
    const auto rider = _player->_pActorVis()->_pPawnletManager();
    Opponent({8, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return _player->_pIsDead(); }, 15));
    EXPECT_FALSE(rider->Owner()->Parent());
    const Vector3 start = rider->_markerHelmet->Position();
    Watch(0.5f);
    EXPECT_GT(rider->_markerHelmet->Position().y, start.y + 1);
    Watch(4);
    EXPECT_EQ(GameController::_pInstance()->_camerasManager->_pCurrentCameraType(), CamerasManager::ECameraType::Death);
    const Vector3 head = rider->_markerHelmet->Position();
    EXPECT_GT(head.z, start.z + 30);
    // The tolerance equals the value, so the head may lie anywhere from 0 to 1.4 above the road.
    EXPECT_NEAR(head.y, 0.7f, 0.7f);
    EXPECT_LT(Distance(head, rider->_markerWeaponLeft->Position()), 2.5f);  // still in one piece
    EXPECT_TRUE(
        WatchUntil([] { return GameController::_pInstance()->CurrentState() == GameController::EState::Results; }, 1));
    Watch(2);
}

TEST_F(FightTest, TheDeathFlightCarriesTheRiderToTheChosenPlaceInSlowedTime) {
    MovementSystemBike& moves = *_player->_pMoveSysBike();
    // The death move is refused while the player lives; the same call is accepted further down,
    // once the damage has killed.
    EXPECT_FALSE(moves.PlayMove(MoveDeath::MOVE_STATIC_HASH, true, false));
    const Ref<SceneObject> rider = _player->_pActorVis()->_pPawnletTransform();
    _player->TakeDamage(1000, {}, Vector3::Up(), -1, false, eDamageTypeCore::DEFAULT);
    _player->_pActorVis()->ResetPawnlet();
    EXPECT_FALSE(moves.PlayMove(MoveDeathSkip::MOVE_STATIC_HASH, true, false));  // no skip was hit
    ASSERT_TRUE(moves.PlayMove(MoveDeath::MOVE_STATIC_HASH, true, false));
    Step(2);
    EXPECT_FLOAT_EQ(Time::Scale(), MoveDeath::TIMESCALE_MIN);
    EXPECT_TRUE(StepUntil([&] { return rider->Position().y > 25; }));
    // The time scale returning to 1 marks the end of the flight, so the rider's position is
    // compared only after it.
    EXPECT_TRUE(StepUntil([] { return Time::Scale() == 1; }));
    const ChosenData& chosen = *_player->_pDeathData()->_pChosenData();
    EXPECT_TRUE(chosen._deathLoc) << "a place beside the road goes before the road";
    // The check above does not stop the test, so without a location the chosen position serves as
    // the place.
    const Vector3 place = chosen._deathLoc ? chosen._deathLoc->Owner()->Position() : chosen._position;
    EXPECT_LT(Distance(rider->Position(), place), 0.1f);
}
