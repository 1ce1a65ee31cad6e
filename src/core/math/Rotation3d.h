/// Rotations that are read and written as a quaternion or as one of their axes.
#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"

namespace engine {
class SceneObject;
}

namespace TavrinEngine {

/// Keeps its three axes beside the quaternion, which it never normalises.
class Rotation3d {
public:
    Rotation3d() = default;
    // Goes through the setter so that the axes are computed from the quaternion and don't keep
    // their defaults.
    explicit Rotation3d(engine::Quaternion rotation) { _pQuaternion(rotation); }
    // Reads the object's rotation once; later turns of the object are not followed. The reference
    // must not be null.
    explicit Rotation3d(engine::Ref<engine::SceneObject> transform);

    /// Right, up, forward; zero for any other index.
    engine::Vector3 operator[](int i) const;
    float operator()(int i, int j) const;

    engine::Quaternion _pQuaternion() const { return _quat; }
    void _pQuaternion(engine::Quaternion value);
    engine::Vector3 _pRight() const { return _right; }
    void _pRight(engine::Vector3 value);
    engine::Vector3 _pUp() const { return _up; }
    void _pUp(engine::Vector3 value);
    engine::Vector3 _pForward() const { return _forward; }
    // Here the current up is only a hint: it settles the roll about the new forward and may itself
    // change.
    void _pForward(engine::Vector3 value);
    // The x components of the three axes, which is what InverseRotateVector gives for (1, 0, 0).
    // The next two do the same for y and z.
    engine::Vector3 _pTransposedRight() const { return {_right.x, _up.x, _forward.x}; }
    engine::Vector3 _pTransposedUp() const { return {_right.y, _up.y, _forward.y}; }
    engine::Vector3 _pTransposedForward() const { return {_right.z, _up.z, _forward.z}; }

    void SetIdentity() { *this = {}; }
    // Uses the cached axes, not the quaternion: (1, 2, 0) becomes _right + 2 * _up.
    engine::Vector3 RotateVector(engine::Vector3 v) const { return _right * v.x + _up * v.y + _forward * v.z; }
    // Multiplies by the transpose, which undoes RotateVector only while the axes are perpendicular
    // and of unit length.
    engine::Vector3 InverseRotateVector(engine::Vector3 v) const {
        return {Dot(v, _right), Dot(v, _up), Dot(v, _forward)};
    }
    std::string ToString() const;

private:
    // Must follow a write to _quat, since the axis getters and both rotate methods read only the
    // cached axes.
    void UpdateAxes();

    engine::Vector3 _right = engine::Vector3::Right();
    engine::Vector3 _up = engine::Vector3::Up();
    engine::Vector3 _forward = engine::Vector3::Forward();
    engine::Quaternion _quat;
};

// The same accessors as Rotation3d, which does not derive from this, behind virtual calls, so that
// a caller need not know where the rotation is stored.
class IRotation3D {
public:
    virtual ~IRotation3D() = default;

    virtual engine::Quaternion _pQuaternion() const = 0;
    virtual void _pQuaternion(engine::Quaternion value) = 0;
    virtual engine::Vector3 _pRight() const = 0;
    virtual void _pRight(engine::Vector3 value) = 0;
    virtual engine::Vector3 _pUp() const = 0;
    virtual void _pUp(engine::Vector3 value) = 0;
    virtual engine::Vector3 _pForward() const = 0;
    virtual void _pForward(engine::Vector3 value) = 0;
};

/// The world rotation of a scene object.
class MotivaTransformRotationWrapper : public IRotation3D {
public:
    explicit MotivaTransformRotationWrapper(engine::Ref<engine::SceneObject> t) : _transform(t) {}

    engine::Quaternion _pQuaternion() const override;
    void _pQuaternion(engine::Quaternion value) override;
    // Computed from the object's rotation at each call, with nothing cached, so it follows changes
    // made elsewhere.
    engine::Vector3 _pRight() const override { return _pQuaternion() * engine::Vector3::Right(); }
    // _pRight is overloaded; the parameter type of SetAxis selects the setter.
    void _pRight(engine::Vector3 value) override { SetAxis(&Rotation3d::_pRight, value); }
    engine::Vector3 _pUp() const override { return _pQuaternion() * engine::Vector3::Up(); }
    void _pUp(engine::Vector3 value) override { SetAxis(&Rotation3d::_pUp, value); }
    engine::Vector3 _pForward() const override { return _pQuaternion() * engine::Vector3::Forward(); }
    void _pForward(engine::Vector3 value) override { SetAxis(&Rotation3d::_pForward, value); }

private:
    // Loads the object's rotation into a temporary Rotation3d, runs the given setter on it and
    // stores the result, so the axis rules exist in one place.
    void SetAxis(void (Rotation3d::*set)(engine::Vector3), engine::Vector3 value);

    engine::Ref<engine::SceneObject> _transform;
};

}  // namespace TavrinEngine
