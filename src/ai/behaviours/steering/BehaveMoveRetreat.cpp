/*
 * Aims on each update at the bike's own x and a z of 50 behind the player, so the gap is held by
 * throttle alone.
 */
#include "ai/behaviours/steering/BehaveMoveRetreat.h"

#include "actors/bike/ActorDataBike.h"

using namespace engine;

void BehaveMoveRetreat::UpdateState() {
    if (_stateCurrent == eState::MR_UNSET) return SwitchToState(eState::MR_MOVING);

    Vector3 aim = _pOwnerActor()->_pPosition();
    aim.z = ActorDataBike::GetPositionOfPlayerBike().z - DIST_BEHIND_PLAYER;
    // A bike level with the player is 50 past its mark, beyond DIST_MAX_STEER, and gets 1 - 0.4 =
    // 0.6.
    SetSteerValues(
        aim, 0, STEER_VERT_DEFAULT + Response{DEAD_ZONE, DIST_MAX_STEER_INV, STEER_VERT_VARIATION}.To(OffsetTo(aim).z));
}
