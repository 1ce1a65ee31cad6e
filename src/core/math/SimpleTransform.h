/// A position and a rotation, without scale.
#pragma once

#include "core/math/Rotation3d.h"

// Has no link back to the object it was taken from, so writing to it moves nothing in the scene.
class SimpleTransform {
public:
    SimpleTransform() = default;
    SimpleTransform(engine::Vector3 position, engine::Quaternion rotation) : _position(position), _rotation(rotation) {}
    /// Takes the world pose.
    SimpleTransform(engine::Ref<engine::SceneObject> transform);

    engine::Vector3 position() const { return _position; }
    void position(engine::Vector3 value) { _position = value; }
    engine::Quaternion rotation() const { return _rotation._pQuaternion(); }
    void rotation(engine::Quaternion value) { _rotation._pQuaternion(value); }
    engine::Vector3 right() const { return _rotation._pRight(); }
    engine::Vector3 up() const { return _rotation._pUp(); }
    engine::Vector3 forward() const { return _rotation._pForward(); }
    engine::Vector3 operator[](int i) const { return _rotation[i]; }
    // i picks the axis and j its component; j outside 0 to 2 throws.
    float operator()(int i, int j) const { return _rotation(i, j); }

    void SetIdentity() { *this = {}; }
    // Rotates first, then moves. At position (10, 0, 0), with forward turned to (1, 0, 0), the
    // point (0, 0, 2) becomes (12, 0, 0).
    engine::Vector3 TransformPoint(engine::Vector3 p) const { return _position + TransformDirection(p); }
    engine::Vector3 TransformDirection(engine::Vector3 d) const { return _rotation.RotateVector(d); }
    // Undoes the steps in reverse order, so the position comes off first: (12, 0, 0) becomes (2,
    // 0, 0), then (0, 0, 2).
    engine::Vector3 InverseTransformPoint(engine::Vector3 p) const { return InverseTransformDirection(p - _position); }
    engine::Vector3 InverseTransformDirection(engine::Vector3 d) const { return _rotation.InverseRotateVector(d); }
    std::string ToString() const;

private:
    engine::Vector3 _position;
    TavrinEngine::Rotation3d _rotation;
};
