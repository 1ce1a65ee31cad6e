/*
 * Draws a lead once, then aims on each update at the point in the bike's own lane that lies that
 * far ahead of the player, and finishes on coming within arrival range of it or passing it. It
 * also finishes when the player is missing or dead, or while a special move is active.
 */
#include "ai/behaviours/steering/BehaveMoveFlankAndStop.h"

#include "actors/bike/ActorDataBike.h"
#include "engine/math/Random.h"
#include "ride/controllers/ControllerSpecialMove.h"

using namespace engine;
using enum eFlankState;

void BehaveMoveFlankAndStop::InitialiseData() {
    BehaveWithStates::InitialiseData();
    _distToLead = Random::Range(DIST_LEAD_MIN, DIST_LEAD_MAX);
}

void BehaveMoveFlankAndStop::UpdateState() {
    if (_stateCurrent == MFAS_UNSET) return SwitchToState(MFAS_MOVING_TO);

    const Ref<ActorLogicBike> player = ActorDataBike::GetPlayerBike();
    if (player && player->_pIsAlive() && !ControllerSpecialMove::_pSpecialActive()) {
        const Vector3 ourPos = _pOwnerActor()->_pPosition();
        const float toGo = player->_pPosition().z + _distToLead - ourPos.z;
        if (toGo > _ownerBrain->_pArrivalRange()) {
            // With 25 to go the throttle is 1.2 + 25 / 50 * 0.2 = 1.3, and from 50 upwards it
            // stays at 1.4.
            const float variation = Response{DEAD_ZONE, DIST_MAX_STEER_INV, STEER_VERT_VARIATION}.To(toGo);
            return SetSteerValues(ourPos + Vector3(0, 0, toGo), 0, STEER_VERT_DEFAULT + variation);
        }
    }
    SwitchToState(MFAS_FINISHED);
    Finish();
}
