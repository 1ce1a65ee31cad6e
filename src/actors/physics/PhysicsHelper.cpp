/*
 * Works out impulses between two bodies along one axis, tests boxes and rays for overlap, and
 * collects the scene's joints. Braking builds on the required impulse and friction on braking, so
 * all three share one sign convention: a positive impulse speeds A up and slows B down. The
 * functions keep no state and hand extra results back through reference parameters.
 */
#include "actors/physics/PhysicsHelper.h"

#include <algorithm>

#include "core/math/MathHelper.h"

using namespace engine;

namespace TavrinEngine::Physics {

// An impulse j changes velA - velB by j * (invMassA + invMassB), and this solves for j. The
// inverse masses must not both be 0. With both at 1, speeds 3 and 1 and a wanted difference of 0,
// it gives -1, and both end at 2.
float PhysicsHelper::CalculateRequiredImpulse(float invMassA, float invMassB, float velA, float velB,
                                              float wantSpeedDelta) {
    return (wantSpeedDelta - (velA - velB)) / (invMassA + invMassB);
}

// Reverses the relative speed and scales it by bounce. With inverse masses of 1, speeds 3 and 1
// and a bounce of 1, the impulse is -2 and the bodies swap speeds.
float PhysicsHelper::CalculateCollisionImpulse(float invMassA, float invMassB, float velA, float velB, float bounce) {
    return -(1 + bounce) * (velA - velB) / (invMassA + invMassB);
}

float PhysicsHelper::CalculateBrakingImpulse(float invMassA, float invMassB, float velA, float velB, float maxImpulse) {
    // The limit makes this brake weaken the relative motion without reversing it; maxImpulse must
    // not be negative.
    return Clamp(CalculateRequiredImpulse(invMassA, invMassB, velA, velB, 0), -maxImpulse, maxImpulse);
}

float PhysicsHelper::CalculateFrictionImpulse(float invMassA, float invMassB, float velA, float velB,
                                              float normalImpulse, float frictionCoeff) {
    return CalculateBrakingImpulse(invMassA, invMassB, velA, velB, std::abs(normalImpulse * frictionCoeff));
}

bool PhysicsHelper::DoBoundsCollisionTest(const Bounds& boundsA, const Bounds& boundsB, Vector3& normal,
                                          float& penetration) {
    using Exit = std::pair<float, Vector3>;
    // Each component is how far A must move along one direction to clear B. If A spans 0 to 2 and
    // B spans 1 to 5 on x, going right takes 5 and going left takes 1.
    const Vector3 positive = boundsB.Max() - boundsA.Min();
    const Vector3 negative = boundsA.Max() - boundsB.Min();
    const Exit exits[] = {{positive.y, Vector3::Up()},      {negative.y, Vector3::Down()},
                          {negative.x, Vector3::Left()},    {positive.x, Vector3::Right()},
                          {positive.z, Vector3::Forward()}, {negative.z, Vector3::Back()}};
    // On a tie the first entry wins, so up is preferred. Both outputs are written even when the
    // boxes are apart; penetration is then negative.
    std::tie(penetration, normal) = *std::ranges::min_element(exits, {}, &Exit::first);
    return penetration >= 0;
}

bool PhysicsHelper::DoRayCircleTest(Vector2 rayStart, Vector2 rayDir, Vector2 circlePos, float circleRadius,
                                    float& rayHitDist) {
    const Vector2 offset = rayStart - circlePos;
    float first = 0;
    float second = 0;
    rayHitDist = 0;
    // Puts the ray into the circle's equation, so the roots are multiples of rayDir; it must have
    // length 1 for them to be distances. From 5 units before the centre of a circle of radius 2,
    // the roots are 3 and 7, and the nearer one counts.
    if (!MathHelper::SolveQuadratic(rayDir.LengthSquared(), 2 * Dot(offset, rayDir),
                                    offset.LengthSquared() - circleRadius * circleRadius, first, second)) {
        return false;
    }
    rayHitDist = std::min(first, second);
    if (rayHitDist < -circleRadius) return false;
    rayHitDist = std::max(rayHitDist, 0.0f);
    return true;
}

void PhysicsHelper::GetJointsAndTheirRigidbodies(Joints& joints, Bodies& rigidbodies, int layerMask) {
    joints = FindComponents<Joint>();
    std::erase_if(joints, [&](Ref<Joint> joint) { return (layerMask >> joint->Owner()->Layer() & 1) == 0; });
    rigidbodies.clear();
    // Nothing is skipped or merged here, so that one index fits both lists; a body with two joints
    // appears twice.
    for (const Ref<Joint> joint : joints) rigidbodies.push_back(joint->GetComponent<Rigidbody>());
}

}  // namespace TavrinEngine::Physics
