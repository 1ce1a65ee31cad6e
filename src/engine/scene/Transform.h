/// The pose of a scene object, within its parent and in the world.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class SceneObject;

/// Part of every SceneObject. World values are worked out when read and kept until something above them moves.
class Transform {
public:
    Vector3 LocalPosition() const { return _localPosition; }
    Quaternion LocalRotation() const { return _localRotation; }
    Vector3 LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales above it; exact unless a parent is scaled unevenly and this is turned.
    Vector3 WorldScale() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
    /// Turns to look along a direction, upright. A zero direction changes nothing.
    void SetForward(Vector3 direction);
    /// These take the shortest turn from the unturned pose.
    void SetRight(Vector3 direction);
    void SetUp(Vector3 direction);
    void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

    /// Along and about its own axes.
    void Translate(Vector3 offset) { SetPosition(Position() + Rotation() * offset); }
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Quaternion::Euler(degrees)); }

    const Matrix4& LocalToWorld() const;
    Matrix4 WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint3x4(point); }
    Vector3 TransformVector(Vector3 vector) const { return LocalToWorld().MultiplyVector(vector); }
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 InverseTransformVector(Vector3 vector) const;
    Vector3 InverseTransformDirection(Vector3 direction) const { return Rotation().Inverse() * direction; }

    /// Changes whenever the local pose is written.
    uint32_t LocalVersion() const { return _localVersion; }
    /// Changes whenever the world pose may have changed.
    uint32_t WorldVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void InvalidateWorldPose();

    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;  // owned

private:
    void OnLocalPoseWritten();
    void UpdateWorldPose() const;

    Vector3 _localPosition{0, 0, 0};
    Quaternion _localRotation;
    Vector3 _localScale{1, 1, 1};
    uint32_t _localVersion = 0;

    mutable Matrix4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable uint32_t _worldVersion = 0;
    mutable bool _isWorldPoseStale = true;
};

}  // namespace engine
