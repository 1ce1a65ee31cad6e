/// Carries a rigid body, and what is jointed to it, along with another object.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

class FollowRigidbody : public engine::Component {
public:
    static void Describe(engine::Type<FollowRigidbody>& type);

    /// None lets the body go.
    void Follow(engine::Ref<engine::SceneObject> newTarget);

    int layerMask = engine::Physics::AllLayers;  // of the joints to take along

private:
    void OnWake() override;
    void OnFixedStep() override;

    engine::Ref<engine::SceneObject> target;
    engine::Ref<engine::Rigidbody> rigidbody;
    engine::Vector3 prevTargetPosition;
    bool initKinematic = false;
};
