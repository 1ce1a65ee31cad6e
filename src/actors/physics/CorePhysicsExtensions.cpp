/*
 * Moves a group of jointed bodies as one piece. MoveTo finds the bodies linked to the target,
 * notes their poses relative to it, moves the target and sets the others around it again. It then
 * starts a routine that makes their joints unbreakable for a few physics steps, so that the sudden
 * move does not snap them.
 */
#include "actors/physics/CorePhysicsExtensions.h"

#include <algorithm>
#include <list>

#include "actors/physics/PhysicsHelper.h"
#include "core/math/MathHelper.h"

using namespace engine;

namespace TavrinEngine::Physics {

namespace {

constexpr int StepsToSettle = 2;

}  // namespace

Bodies CorePhysicsExtensions::GetConnectedBodies(Ref<Rigidbody> targ, int layerMask) {
    Joints joints;
    Bodies jointBodies;
    Bodies connected;
    PhysicsHelper::GetJointsAndTheirRigidbodies(joints, jointBodies, layerMask);
    _GetConnectedBodies(targ, connected, joints, jointBodies);
    // A closed loop leads back to the start: with joints A-B, B-C and C-A, the search from A also
    // lists A.
    std::erase(connected, targ);
    return connected;
}

void CorePhysicsExtensions::_GetConnectedBodies(Ref<Rigidbody> targ, Bodies& connectedBodies, Joints& jointsToCheck,
                                                Bodies& rigidbodiesToCheck) {
    // The two lists run in parallel, so an index names a joint and the body that carries it. Going
    // backwards, an erase does not shift the entries still to be visited out of reach.
    for (auto i = std::ssize(jointsToCheck) - 1; i >= 0; --i) {
        if (i >= std::ssize(jointsToCheck)) continue;  // the recursion shortens the lists
        const Ref<Rigidbody> holder = rigidbodiesToCheck[i];
        const Ref<Rigidbody> held = jointsToCheck[i]->ConnectedBody();
        // A joint links both ways: the target may be the body it holds or the one that carries it.
        const Ref<Rigidbody> next = held == targ ? holder : holder == targ ? held : nullptr;
        if (!next) continue;
        // Removed before the recursion, so each joint is followed once at most and loops come to
        // an end.
        jointsToCheck.erase(jointsToCheck.begin() + i);
        rigidbodiesToCheck.erase(rigidbodiesToCheck.begin() + i);
        if (std::ranges::find(connectedBodies, next) == connectedBodies.end()) connectedBodies.push_back(next);
        _GetConnectedBodies(next, connectedBodies, jointsToCheck, rigidbodiesToCheck);
    }
}

Bodies CorePhysicsExtensions::MoveTo(Ref<Rigidbody> targ, Vector3 position, Quaternion rotation, int layerMask) {
    struct Placement {
        Ref<SceneObject> object;
        Vector3 position;
        Quaternion rotation;
        int depth = 0;
    };

    const Bodies bodies = GetConnectedBodies(targ, layerMask);
    SceneObject& anchor = *targ->Owner();
    std::vector<Placement> placements;
    // Has to happen before the anchor moves, or the offsets would be measured from the new pose.
    for (const Ref<Rigidbody> body : bodies) {
        Placement placement{body->Owner(), anchor.InverseTransformPoint(body->Owner()->Position()),
                            MathHelper::GetRelativeQuaternion(anchor.Rotation(), body->Owner()->Rotation())};
        placements.push_back(placement);
    }
    anchor.SetPosition(position);
    anchor.SetRotation(rotation);

    // From here on in world space, and parents first: in a skeleton, moving one bone carries those below it.
    const Matrix4 toWorld = anchor.LocalToWorld();
    // The target is placed again too, since moving a body above it in the hierarchy would carry it
    // off. The matrix above is taken beforehand for the same reason.
    placements.push_back({targ->Owner(), Vector3::Zero(), Quaternion::Identity()});
    for (Placement& placement : placements) {
        for (Ref<SceneObject> above = placement.object->Parent(); above; above = above->Parent()) ++placement.depth;
    }
    std::ranges::stable_sort(placements, {}, &Placement::depth);
    for (const Placement& placement : placements) {
        placement.object->SetPosition(toWorld.MultiplyPoint3x4(placement.position));
        placement.object->SetRotation(rotation * placement.rotation);
    }

    // An inactive target gets no routine, and its joints keep their limits.
    if (anchor.IsActiveInHierarchy()) targ->StartRoutine(SetJointIndestructible(bodies, StepsToSettle));
    return bodies;
}

// The bodies are taken by value, so the coroutine keeps its own copy across the waits.
Routine CorePhysicsExtensions::SetJointIndestructible(Bodies bodies, int forFrames) {
    // Gives the limits back also when the routine is cut short.
    struct Protection {
        // Both limits are read in the initialiser list, before the body overwrites them with
        // Infinity.
        explicit Protection(Ref<Joint> joint) : joint(joint), force(joint->BreakForce()), torque(joint->BreakTorque()) {
            joint->SetBreakForce(Infinity);
            joint->SetBreakTorque(Infinity);
        }
        // The joint may have gone during the wait, and then there is nothing to give back.
        ~Protection() {
            if (!joint) return;
            // An infinite limit may be that of an earlier protection, which restores the true one.
            if (force != Infinity) joint->SetBreakForce(force);
            if (torque != Infinity) joint->SetBreakTorque(torque);
        }

        Ref<Joint> joint;
        float force;
        float torque;
    };

    // A list never relocates its elements. A growing vector would copy them and destroy the old
    // ones, and those destructors would restore the limits too early.
    std::list<Protection> protections;
    for (const Ref<Rigidbody> body : bodies) {
        if (const auto joint = body ? body->GetComponent<Joint>() : nullptr) protections.emplace_back(joint);
    }
    // The protections live in the coroutine's frame, so the limits return when this loop ends or
    // the routine is destroyed.
    for (int step = 0; step < forFrames; ++step) co_await NextFixedStep();
}

}  // namespace TavrinEngine::Physics
