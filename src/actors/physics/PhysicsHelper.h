/// Impulse formulas along one axis, overlap tests, and the list of the scene's joints.
#pragma once

#include "actors/physics/CorePhysicsExtensions.h"
#include "engine/math/Geometry.h"

namespace TavrinEngine::Physics {

class PhysicsHelper {
public:
    static float CalculateRequiredImpulse(float invMassA, float invMassB, float velA, float velB, float wantSpeedDelta);
    static float CalculateCollisionImpulse(float invMassA, float invMassB, float velA, float velB, float bounce);
    static float CalculateBrakingImpulse(float invMassA, float invMassB, float velA, float velB, float maxImpulse);
    static float CalculateFrictionImpulse(float invMassA, float invMassB, float velA, float velB, float normalImpulse,
                                          float frictionCoeff);

    /// The normal is the shortest way for A out of B. Boxes that only touch collide.
    static bool DoBoundsCollisionTest(const engine::Bounds& boundsA, const engine::Bounds& boundsB,
                                      engine::Vector3& normal, float& penetration);
    /// A ray that entered the circle less than a radius ago hits at distance 0.
    static bool DoRayCircleTest(engine::Vector2 rayStart, engine::Vector2 rayDir, engine::Vector2 circlePos,
                                float circleRadius, float& rayHitDist);

    /// Two parallel lists: each joint, and the body it sits on.
    static void GetJointsAndTheirRigidbodies(Joints& joints, Bodies& rigidbodies, int layerMask);
};

}  // namespace TavrinEngine::Physics
