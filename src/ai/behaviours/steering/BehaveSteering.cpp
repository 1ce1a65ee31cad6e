/*
 * Scales errors into control values and hands the brain an aim point together with its steering
 * and throttle.
 */
#include "ai/behaviours/steering/BehaveSteering.h"

#include "engine/render/Gizmos.h"

using namespace engine;

namespace {
constexpr float DIST_CRUISE = 10;
}

float BehaveSteering::Response::To(float error) const {
    const float size = std::abs(error);
    // With a dead zone of 1, an inverse of 0.1 and a most of 0.6, an error of 1 gives 0, -5 gives
    // -0.3 and 20 gives 0.6. The size is not measured from the edge of the dead zone, so the
    // response starts with a small step there.
    return size <= deadZone ? 0 : Sign(error) * std::min(size * fullAtInverse, 1.0f) * most;
}

Ref<ActorLogicBase> BehaveSteering::Target() const {
    return _ownerBrain->_pHasTarget() ? _ownerBrain->_pTargetInfo()._actorTarget : nullptr;
}

void BehaveSteering::SetSteerValues(Vector3 aim, float steerHoriz, float steerVert) {
    BrainBike& brain = *_pBrainBike();
    brain.IssueMoveOrder(aim, 1);
    if (Gizmos::AreVisible()) Gizmos::DrawWireSphere(aim, DEBUG_SPHERE_RADIUS);
    brain._pSteerHoriz(steerHoriz);
    brain._pSteerVert(steerVert);
}

void BehaveSteering::Cruise() { SetSteerValues(_ourPosCurrent + _ourForward * DIST_CRUISE, 0, 1); }
