/*
 * Stores the local pose and derives the world pose from it on demand. Each setter ends in a local
 * write, which marks this object and those below it stale; the next world read refreshes the chain
 * of parents first and caches the result.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    OnLocalPoseWritten();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    _localRotation = rotation.Normalized();
    OnLocalPoseWritten();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    OnLocalPoseWritten();
}

Vector3 Transform::Position() const { return LocalToWorld().Column(3).XYZ(); }

Quaternion Transform::Rotation() const {
    if (_isWorldPoseStale) UpdateWorldPose();
    return _worldRotation;
}

// Not cached: each call multiplies up through the parents.
Vector3 Transform::WorldScale() const { return _parent ? Scale(_parent->WorldScale(), _localScale) : _localScale; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(_parent ? _parent->Rotation().Inverse() * rotation : rotation);
}

void Transform::SetForward(Vector3 direction) {
    if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction));
}

void Transform::SetRight(Vector3 direction) { SetRotation(Quaternion::FromTo(Vector3::Right(), direction)); }

void Transform::SetUp(Vector3 direction) { SetRotation(Quaternion::FromTo(Vector3::Up(), direction)); }

void Transform::LookAt(Vector3 point, Vector3 up) {
    // A point at its own position gives no direction to look along, so the rotation stays.
    if (point != Position()) SetRotation(Quaternion::LookRotation(point - Position(), up));
}

const Matrix4& Transform::LocalToWorld() const {
    if (_isWorldPoseStale) UpdateWorldPose();
    return _localToWorld;
}

// The translation is taken off first, which keeps precision far from the origin.
Vector3 Transform::InverseTransformPoint(Vector3 point) const { return InverseTransformVector(point - Position()); }

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    // Undoes the outermost parent first, then each rotation and scale on the way down. Without
    // rotations, an x of 8 under a parent scaled by 2 becomes 4, and an own scale of 4 makes it 1.
    // An axis scaled to 0 gives 0 instead of a division by zero.
    Vector3 local = _localRotation.Inverse() * (_parent ? _parent->InverseTransformVector(vector) : vector);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] != 0 ? local[axis] / _localScale[axis] : 0;
    return local;
}

uint32_t Transform::WorldVersion() const {
    // Refreshing first lets a pending write show in the number; several writes between two reads
    // raise it once.
    if (_isWorldPoseStale) UpdateWorldPose();
    return _worldVersion;
}

void Transform::OnLocalPoseWritten() {
    ++_localVersion;
    InvalidateWorldPose();
}

// Everything below a stale pose is stale already.
void Transform::InvalidateWorldPose() {
    // Stopping here is sound because UpdateWorldPose refreshes the parents too, so nothing fresh
    // lies below a stale object.
    if (std::exchange(_isWorldPoseStale, true)) return;
    for (Transform* child : _children) child->InvalidateWorldPose();
}

void Transform::UpdateWorldPose() const {
    const Matrix4 local = Matrix4::TRS(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _worldRotation = _parent ? _parent->Rotation() * _localRotation : _localRotation;
    _isWorldPoseStale = false;
    ++_worldVersion;
}

}  // namespace engine
