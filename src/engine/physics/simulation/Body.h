/// A Rigidbody as the simulation sees it: its true pose, the forces that wait, and Bullet's body.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/simulation/MassLayout.h"

namespace engine::physics {

class Body {
public:
    static Body& Of(const Rigidbody& rigidbody) { return *rigidbody._body; }

    explicit Body(Rigidbody& owner);

    Rigidbody& Owner() const { return _owner; }
    SceneObject& Holder() const { return *_owner.Owner(); }
    btRigidBody& Rigid() { return _rigid; }
    bool IsDynamic() const { return !_owner._isKinematic; }
    /// The true pose of its object, as the step began.
    const btTransform& Pose() const { return _stepPose; }
    /// Before the solver has had its say.
    const btVector3& StepVelocity() const { return _stepVelocity; }
    /// Changes when its object is resized.
    uint32_t ScaleVersion() const { return _scaleVersion; }

    // Mass.
    void MassChanged() { _isMassStale = true; }
    void ShapesChanged();
    btVector3 CenterOfMass();

    // What the game asks for between steps.
    void Push(Vector3 force, ForceMode mode) { _pushes[int(mode)] += force; }
    void Twist(Vector3 torque, ForceMode mode) { _twists[int(mode)] += torque; }
    /// The torque of a push away from the centre, which unlike a plain twist always meets the inertia.
    void Lever(Vector3 torque, ForceMode mode);
    void DropRequests();
    std::optional<Vector3> targetPosition;
    std::optional<Quaternion> targetRotation;

    // Sleep.
    bool IsSleeping() const { return _isSleeping; }
    void Sleep();
    void WakeUp();
    /// Bodies that touch fall asleep together.
    void ShareRest(Body& other);

    // Between the scene and the simulation. Parents go first.
    /// Starts from the object's pose, wherever that is.
    void TakePose();
    /// Adopts those parts of the pose that the game has written since it was last shown.
    void TakeWrites();
    /// Puts the object that far from the pose of the last step but one to the true pose.
    void Show(float fraction);
    Body* dynamicAncestor = nullptr;

    // A step.
    void BeginStep(btScalar seconds, const btVector3& gravity);
    /// Makes Bullet's body an immovable one that heads for the target, if there is any.
    void BeginKinematicStep(btScalar seconds);
    /// Undoes what the solver did, so that it can run again with more contacts.
    void RestartStep();
    void EndStep(btScalar seconds);
    void EndKinematicStep();
    bool isJoined = false;  // in this step

private:
    const MassLayout& Layout();
    void UpdateMass();
    void PlaceRigid();
    btVector3 Constrained(btVector3 spin) const;

    Rigidbody& _owner;
    btRigidBody _rigid;
    std::optional<MassLayout> _layout;
    bool _isMassStale = true;
    Vector3 _pushes[4];  // by ForceMode
    Vector3 _twists[4];
    bool _isSleeping = false;
    btScalar _restTime = 0;

    btVector3 _position{0, 0, 0}, _lastPosition{0, 0, 0};
    btQuaternion _rotation{0, 0, 0, 1}, _lastRotation{0, 0, 0, 1};
    btTransform _stepPose = btTransform::getIdentity();
    btVector3 _stepCenter{0, 0, 0}, _stepVelocity{0, 0, 0}, _stepSpin{0, 0, 0};

    // What was asked of the object, and how it read back.
    Vector3 _askedPosition, _shownPosition, _shownScale;
    Quaternion _askedRotation, _shownRotation;
    uint32_t _shownVersion = 0, _shownLocalVersion = 0, _scaleVersion = 0;
    bool _hasStepped = false;
    bool _wasOnlyTurned = false;
};

}  // namespace engine::physics
