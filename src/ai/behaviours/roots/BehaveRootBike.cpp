/*
 * Chooses what runs on the bike's other stacks, beginning with movement on each update. An
 * obstacle comes first, then any manoeuvre that must run its course, and last the slot beside the
 * target. The slot's offsets are stored by BehaivourMoveSetOffsets and passed on to the movement
 * behaviour from the update.
 */
#include "ai/behaviours/roots/BehaveRootBike.h"

#include "actors/moves/MovementSystemBike.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "ai/behaviours/steering/BehaveMoveToTargetOffsetWithFallBack.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "ride/cameras/ControllerCamera.h"

using namespace engine;
using namespace eBehaviourProject;

// A zero vector means not set, and both offsets are needed before the bike is sent to a slot.
bool BehaveRootBike::_pHasMovementOffsetAndFallback() const {
    return _offsetFromTarget != Vector3::Zero() && _offsetFromTargetFallback != Vector3::Zero();
}

void BehaveRootBike::BehaivourMoveSetOffsets(Vector3 offset, Vector3 offsetFallback, int region) {
    _region = region;
    _offsetFromTarget = offset;
    _offsetFromTargetFallback = offsetFallback;
}

void BehaveRootBike::OnUpdate() {
    UpdateMovement();
    UpdateAttacking();
    UpdateMisc();
}

void BehaveRootBike::UpdateMovement() {
    BrainBike& brain = *_pBrainBike();
    const ActorLogicBike& bike = *brain._pOwnerBike();
    // Once there is no obstacle to avoid, the next one gets a decision of its own.
    if (!brain._pHasObstacleToAvoid()) _hasDecidedToActOnObstacle = false;

    const int move = brain.GetCurrentBehaviourIdFromType(eBType::MOVE);
    if (move == MOVE_OBSTACLE_MANEUVER || ReactToObstacle(brain, bike)) return;
    if (move == MOVE_FLANK_AND_STOP || move == MOVE_STUN || !_pHasMovementOffsetAndFallback()) return;

    // The cast gives null when another kind of movement is on top. The slot behaviour is then
    // pushed, and receives its offsets at a later update.
    auto* holdSlot = dynamic_cast<BehaveMoveToTargetOffsetWithFallBack*>(brain._pMoveBehaviour());
    if (!holdSlot) {
        brain.PushBehaviour(MOVE_TO_TARGET_OFFSET_WITH_FALLBACK, eBType::MOVE, true);
        return;
    }
    holdSlot->SetOffsetAndFallback(_offsetFromTarget, _offsetFromTargetFallback);
    const auto camera = ControllerCamera::_pCamera();
    // Behind the camera is judged by z alone: a bike at z 95 with the camera at z 100 drops out of
    // its slot.
    if (camera && bike._pPosition().z < camera->Owner()->Position().z) {
        brain.PushBehaviour(MOVE_FLANK_AND_STOP, eBType::MOVE, false);
    }
}

bool BehaveRootBike::ReactToObstacle(BrainBike& brain, const ActorLogicBike& bike) {
    if (_hasDecidedToActOnObstacle || !brain._pConsiderActingOnObstacle()) return false;
    const MovementSystemBike* moves = bike._pMoveSysBike();
    // An attack only postpones the decision, since the flag is still unset and the question comes
    // up again.
    if (moves && (moves->_pIsAttacking() || moves->_pIsWindingUpAttack())) return false;

    // Set before the roll, so that a failed roll also counts. Rolling on each update would make
    // even a small chance near certain: 0.3 repeated ten times succeeds about 97 percent of the
    // time.
    _hasDecidedToActOnObstacle = true;
    // The obstacle is told whether or not the roll then succeeds.
    brain._pObstacleInMind()->OnBikeInTheWay(bike._pForward());
    const float chance = brain._pObstacleAttractsUs() ? CHANCE_OF_SEEKING_OBSTACLE : CHANCE_OF_AVOIDING_OBSTACLE;
    if (Random::Value() >= chance) return false;
    brain.PushBehaviour(MOVE_OBSTACLE_MANEUVER, eBType::MOVE, false);
    return true;
}
