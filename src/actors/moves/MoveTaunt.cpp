/*
 * Decides when a rider taunts, and plays the gesture until its layer starts to blend back to idle.
 * ShouldStart() does more than answer: it picks the gesture and the side, which Start() then hands
 * to the animator. The player aims at a dead bike nearby, other riders at the player alongside.
 */
#include "actors/moves/MoveTaunt.h"

#include <array>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBase.h"
#include "ai/driving/BikeAvoidance.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr std::array _tauntIdsEnemy{1, 2, 3};
constexpr std::array _tauntIdsPlayer{MoveTaunt::TAUNT_ID_FISTPUMP, MoveTaunt::TAUNT_ID_WAVE};

}  // namespace

bool MoveTaunt::ShouldStart() {
    // Measured in real time, so slowed time does not stretch the pause.
    if (Time::Real() - _timeOfLastTaunt < TIME_BETWEEN_TAUNTS) return false;
    if (!_pSystemsCheckFull() || _movementSystem->_pIsAttacking() || !_pBrain()) return false;
    if (ControllerFtue::_pFtueActive() || ControllerSpecialMove::_pSpecialActive()) return false;
    return _pOwner()->_pIsPlayer() ? AimAtDeadBike() : AimAtPlayer();
}

bool MoveTaunt::AimAtDeadBike() {
    const Vector3 position = _pOwner()->_pPosition();
    const Vector3 deadBikePos = ActorDataBike::GetPositionOfNearestDeadBike(_pOwner()->_pIdActor(), position);
    // The zero vector stands for no dead bike found.
    if (deadBikePos == Vector3::Zero()) return false;
    // Compares squares to save a root: 225 is a distance of 15. A bike 9 across and 12 ahead gives
    // 81 + 144 = 225 and is still taunted.
    if ((deadBikePos - position).LengthSquared() > DIST_TO_TRIGGER_PLAYER_TAUNT_SQRD) return false;
    _tauntId = CollectionExtensions::GetRandom(_tauntIdsPlayer);
    // A bike straight ahead, with the same x, counts as being on the right.
    _right = deadBikePos.x >= position.x;
    return true;
}

bool MoveTaunt::AimAtPlayer() {
    const BikeAvoidance* neighbours = Neighbours();
    if (!neighbours || !(neighbours->_pPlayerOnLeftClose() || neighbours->_pPlayerOnRightClose())) return false;
    _tauntId = CollectionExtensions::GetRandom(_tauntIdsEnemy);
    // Right wins if the player is reported close on both sides.
    _right = neighbours->_pPlayerOnRightClose();
    return true;
}

bool MoveTaunt::Start() {
    if (!_pSystemsCheckFull()) return false;
    _hasCompleted = false;
    _pAnimator()->SetBool(GlobalDefines::ANIMBOOL_TAUNT, true);
    // Uses what the last successful ShouldStart() chose, so a start by request repeats that
    // gesture and side.
    _pAnimator()->SetInteger(GlobalDefines::ANIMINT_TAUNT_ID, _tauntId);
    _pAnimator()->SetBool(GlobalDefines::ANIMBOOL_RIGHT, _right);
    return MoveBike::Start();
}

void MoveTaunt::UpdatePlaying() {
    MoveBike::UpdatePlaying();
    if (!_pSystemsCheckFull() || _hasCompleted) return;
    // Completes as the blend to idle begins rather than when it ends, which frees the rider sooner
    // for another move.
    _hasCompleted = _movementSystem->IsBlendingIntoState(GlobalDefines::ANIMSTATE_IDLE_SPEED0_TAUNT,
                                                         GlobalDefines::ANIMLAYER_TAUNT);
}

void MoveTaunt::OnFinishAndAbort() {
    // Here rather than on completion, so that a taunt cut short does not leave the rider stuck in its gesture.
    ClearBool(GlobalDefines::ANIMBOOL_TAUNT);
    // Stamped at the end, so the 3 seconds count from the end of one taunt to the start of the
    // next.
    _timeOfLastTaunt = Time::Real();
    MoveBike::OnFinishAndAbort();
}
