/// Makes a rider's limbs physical.
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Collider;
class MeshRenderer;
class Rigidbody;
}  // namespace engine
class FollowRigidbody;

/// Switches a figure's bones between being animated and being thrown about.
class SimpleRagdoll : public engine::Component {
public:
    static void Describe(engine::Type<SimpleRagdoll>& type);

    void EnableRagdoll() { SetPhysical(true); }
    void DisableRagdoll() { SetPhysical(false); }
    /// The throw is always upwards.
    void FireRagdoll(engine::Vector3 parentVelocity, engine::Vector3 direction, float force);
    /// Authoring: refills the lists from below the root bone.
    void FindAllRBColliders();

private:
    void SetPhysical(bool isPhysical);

    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<engine::Rigidbody>> _rbs;
    engine::Ref<engine::Rigidbody> _rootRigidbody;
    engine::Ref<engine::SceneObject> _rootBoneTransform;
    engine::Ref<engine::MeshRenderer> _meshRenderer;
};

/// Two hands that hold on to two handles.
class Ragdoll : public engine::Component {
public:
    static void Describe(engine::Type<Ragdoll>& type);

    void Follow(engine::Ref<engine::SceneObject> handleL, engine::Ref<engine::SceneObject> handleR);

private:
    engine::Ref<FollowRigidbody> handL;
    engine::Ref<FollowRigidbody> handR;
};
