/*
 * Waits in MS_UNSET until stun time has been added, then counts both timers down by the frame
 * time. Time added during the stun simply prolongs it.
 */
#include "ai/behaviours/steering/BehaveMoveStun.h"

using namespace engine;
using enum eStunState;

void BehaveMoveStun::InitialiseData() {
    BehaveWithStates::InitialiseData();
    _stunTimer = _unstableTimer = 0;
}

void BehaveMoveStun::OnShutdown() {
    _stunTimer = 0;
    BehaveWithStates::OnShutdown();
}

void BehaveMoveStun::UpdateState() {
    if (_stateCurrent == MS_UNSET) {
        // InitialiseData clears the timer, so stun time has to be added after it.
        if (_stunTimer <= 0) return;
        SwitchToState(MS_MOVING);
        return MakeUnstable();
    }
    _stunTimer -= Time::Delta();
    if (_stunTimer <= 0) {
        SwitchToState(MS_FINISHED);
        return Finish();
    }
    _unstableTimer -= Time::Delta();
    if (_unstableTimer <= 0) MakeUnstable();
    SetSteerValues(_pOwnerActor()->_pPosition() + Vector3(0, 0, DIST_LEAD), 0, STEER_VERT_DEFAULT);
}

void BehaveMoveStun::MakeUnstable() {
    // Restarting the interval here spaces the next prod from this one, including the first, which
    // comes as the stun starts.
    _unstableTimer = TIME_BETWEEN_STABILITY_PRODS;
    _pActorBike()->MakeUnstable();
}
