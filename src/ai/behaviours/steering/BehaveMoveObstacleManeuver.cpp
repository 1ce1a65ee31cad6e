/*
 * On its first update the manoeuvre fixes whether it goes for the obstacle or away from it, and
 * later updates follow the obstacle's current position with that choice. It finishes once the
 * brain no longer considers acting on the obstacle, a test made before the obstacle in mind is
 * dereferenced.
 */
#include "ai/behaviours/steering/BehaveMoveObstacleManeuver.h"

#include "actors/traffic/ActorLogicNpc.h"
#include "ai/driving/BikeAvoidance.h"

using namespace engine;
using enum eManeuverState;

void BehaveMoveObstacleManeuver::UpdateState() {
    const BrainBike& brain = *_pBrainBike();
    if (!brain._pConsiderActingOnObstacle()) {
        SwitchToState(MOM_FINISHED);
        return Finish();
    }
    if (_stateCurrent == MOM_UNSET)
        return SwitchToState(brain._pObstacleAttractsUs() ? MOM_MOVING_TO : MOM_MOVING_AWAY);
    const Vector3 obstaclePos = brain._pObstacleInMind()->_pTargetPos();
    CalculateAndSetSteerValues(_stateCurrent == MOM_MOVING_TO ? obstaclePos : FindWayPast(obstaclePos));
}

Vector3 BehaveMoveObstacleManeuver::FindWayPast(Vector3 obstaclePos) const {
    const Vector3 ourPos = _pOwnerActor()->_pPosition();
    const BikeAvoidance& neighbours = *_pBrainBike()->_pBikeAvoidance();
    // Hemmed in on both sides, the bike aims straight ahead in its own lane, so it does not
    // swerve.
    if (neighbours._pBikeOnBothSidesClose()) return ourPos + Vector3(0, 0, DIST_LEAD);

    const bool isRightOfIt = obstaclePos.x < ourPos.x;
    const bool bikeIsThere = isRightOfIt ? neighbours._pBikeOnRightClose() : neighbours._pBikeOnLeftClose();
    const bool playerIsThere = isRightOfIt ? neighbours._pPlayerOnRight() : neighbours._pPlayerOnLeft();
    const bool isBlocked = bikeIsThere || (playerIsThere && neighbours._pDistToPlayer() <= DIST_TO_AVOID_PLAYER);
    // The bike passes on the side it is already on, unless a bike or the near player blocks that
    // side, which flips the sign. At x = 3 with the obstacle at x = 1, it aims for 1 + 7 = 8 when
    // the right is free and for 1 - 7 = -6 when it is not.
    return obstaclePos + Vector3(isRightOfIt != isBlocked ? DIST_AVOID : -DIST_AVOID, 0, 0);
}

void BehaveMoveObstacleManeuver::CalculateAndSetSteerValues(Vector3 aim) {
    const Vector3 error = OffsetTo(aim);
    const float ahead = std::abs(error.z);
    float steer = 0;
    // With 10 to go in z, a swerve steers at (40 - 10) / 40 = 0.75 and an approach at 10 / 40 =
    // 0.25. From 40 away there is no sideways steering yet.
    if (std::abs(error.x) > DEAD_ZONE && ahead > DEAD_ZONE && ahead < DIST_MAX_STEER) {
        // A swerve grows as the obstacle nears; an approach eases off.
        steer = (_stateCurrent == MOM_MOVING_TO ? ahead : DIST_MAX_STEER - ahead) * DIST_MAX_STEER_INV * Sign(error.x);
    }
    SetSteerValues(aim, steer,
                   STEER_VERT_DEFAULT + Response{DEAD_ZONE, DIST_MAX_STEER_INV, STEER_VERT_VARIATION}.To(error.z));
}
