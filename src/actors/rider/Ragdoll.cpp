/*
 * Hands a rider's bones over to physics and back, throws them, and ties two hands to handles.
 * SimpleRagdoll works on its lists of colliders and bodies, which FindAllRBColliders can refill.
 * Call EnableRagdoll before FireRagdoll, because kinematic bodies do not respond to an impulse.
 */
#include "actors/rider/Ragdoll.h"

#include "actors/physics/FollowRigidbody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void SimpleRagdoll::Describe(Type<SimpleRagdoll>& type) {
    type.Field("_colliders", &SimpleRagdoll::_colliders)
        .Field("_rbs", &SimpleRagdoll::_rbs)
        .Field("_rootRigidbody", &SimpleRagdoll::_rootRigidbody)
        .Field("_rootBoneTransform", &SimpleRagdoll::_rootBoneTransform)
        .Field("_meshRenderer", &SimpleRagdoll::_meshRenderer)
        .Method("EnableRagdollMenu", &SimpleRagdoll::EnableRagdoll)
        .Method("DisableRagdollMenu", &SimpleRagdoll::DisableRagdoll)
        .Method("FindAllRBColliders", &SimpleRagdoll::FindAllRBColliders);
}

void SimpleRagdoll::SetPhysical(bool isPhysical) {
    for (const Ref<Collider> collider : _colliders) collider->SetEnabled(isPhysical);
    for (const Ref<Rigidbody> body : _rbs) {
        body->SetKinematic(!isPhysical);
        // Continuous detection keeps fast limbs from passing through thin colliders. It is not
        // switched off again when the body turns kinematic.
        if (isPhysical) body->SetContinuous(true);
    }
    if (_meshRenderer) _meshRenderer->SetUpdatesWhenOffscreen(isPhysical);
}

void SimpleRagdoll::FireRagdoll(Vector3 parentVelocity, Vector3 /*direction*/, float force) {
    for (const Ref<Rigidbody> body : _rbs) {
        // The velocity is set first because setting it afterwards would wipe out the impulse. Each
        // body gets the same impulse, so light limbs fly faster: a force of 10 adds 5 to the speed
        // of a mass of 2, but 2 to that of a mass of 5.
        body->SetVelocity(parentVelocity);
        body->AddForce(Vector3::Up() * force, ForceMode::Impulse);
    }
}

void SimpleRagdoll::FindAllRBColliders() {
    // Without a root bone the old lists are kept, not cleared.
    if (!_rootBoneTransform) return;
    _rbs = _rootBoneTransform->GetComponentsInChildren<Rigidbody>(Inactive::Include);
    _colliders = _rootBoneTransform->GetComponentsInChildren<Collider>(Inactive::Include);
}

void Ragdoll::Describe(Type<Ragdoll>& type) { type.Field("handL", &Ragdoll::handL).Field("handR", &Ragdoll::handR); }

void Ragdoll::Follow(Ref<SceneObject> handleL, Ref<SceneObject> handleR) {
    handL->Follow(handleL);
    handR->Follow(handleR);
}
