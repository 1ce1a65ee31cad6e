/*
 * Turns a new value for one axis into a full quaternion, then refreshes the cached axes from it.
 * The axis setters share one path: they build a LookRotation from the given value and a current
 * axis, and hand it to the quaternion setter. The wrapper borrows those setters through a
 * temporary Rotation3d.
 */
#include "core/math/Rotation3d.h"

#include "core/math/MathHelper.h"
#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

namespace TavrinEngine {

Rotation3d::Rotation3d(Ref<SceneObject> transform) : Rotation3d(transform->Rotation()) {}

Vector3 Rotation3d::operator[](int i) const {
    return i == 0 ? _right : i == 1 ? _up : i == 2 ? _forward : Vector3::Zero();
}

float Rotation3d::operator()(int i, int j) const {
    // Only j throws; an i outside 0 to 2 reads the zero vector, so (1, 0) is _up.x and (7, 0) is
    // 0.
    if (j < 0 || j > 2) throw std::out_of_range("A vector has no component " + ToText(j));
    return (*this)[i][j];
}

void Rotation3d::_pQuaternion(Quaternion value) {
    _quat = value;
    UpdateAxes();
}

void Rotation3d::_pRight(Vector3 value) {
    // The value must not be parallel to the current up, or this product is zero. The given right
    // is kept and up is bent to fit it.
    const Vector3 forward = Cross(value, _up);
    _pQuaternion(Quaternion::LookRotation(forward, Cross(forward, value)));
}

void Rotation3d::_pUp(Vector3 value) { _pQuaternion(Quaternion::LookRotation(Cross(_right, value), value)); }

void Rotation3d::_pForward(Vector3 value) { _pQuaternion(Quaternion::LookRotation(value, _up)); }

std::string Rotation3d::ToString() const { return FormatText("[{0},{1},{2}]", _right, _up, _forward); }

void Rotation3d::UpdateAxes() { MathHelper::GetAxesFromQuaternion(_quat, _right, _up, _forward); }

Quaternion MotivaTransformRotationWrapper::_pQuaternion() const { return _transform->Rotation(); }

void MotivaTransformRotationWrapper::_pQuaternion(Quaternion value) { _transform->SetRotation(value); }

void MotivaTransformRotationWrapper::SetAxis(void (Rotation3d::*set)(Vector3), Vector3 value) {
    Rotation3d rotation(_transform);
    (rotation.*set)(value);
    // The setter changed only the temporary copy, so the result has to be written back to the
    // object.
    _pQuaternion(rotation._pQuaternion());
}

}  // namespace TavrinEngine
