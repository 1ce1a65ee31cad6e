/*
 * Holds a rigid body kinematic while it has a target. Follow puts the body and what is jointed to
 * it at the target once; after that, each physics step moves the body alone.
 */
#include "actors/physics/FollowRigidbody.h"

#include "actors/physics/CorePhysicsExtensions.h"
#include "engine/reflection/Type.h"

using namespace engine;

void FollowRigidbody::Describe(Type<FollowRigidbody>& type) { type.Field("layerMask", &FollowRigidbody::layerMask); }

void FollowRigidbody::OnWake() { rigidbody = GetComponent<Rigidbody>(); }

void FollowRigidbody::Follow(Ref<SceneObject> newTarget) {
    // Read only when no follow is running, because during one the body is kinematic through this
    // method itself.
    if (!target) initKinematic = rigidbody->IsKinematic();
    target = newTarget;
    rigidbody->SetKinematic(target || initKinematic);
    if (!target) return;
    prevTargetPosition = target->Position();
    TavrinEngine::Physics::CorePhysicsExtensions::MoveTo(rigidbody, target->Position(), target->Rotation(), layerMask);
}

void FollowRigidbody::OnFixedStep() {
    if (!target) return;
    // Aims at where the target will be after this step.
    const Vector3 position = target->Position();
    // With the target at 3 and a step earlier at 2, the exchange stores 3 and yields 2, so the
    // body heads for 4.
    rigidbody->MovePosition(position + (position - std::exchange(prevTargetPosition, position)));
    rigidbody->MoveRotation(target->Rotation());
}
