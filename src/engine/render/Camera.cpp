/*
 * Works out what a camera sees and converts points between world, viewport and screen. Screen
 * conversions go by way of viewport points, and those scale by HalfViewSize at the point's
 * distance. The proportions come from CurrentShape, which keeps its last result in _shape. Apart
 * from that, OnEnable and OnDisable maintain a shared list that Main and All read.
 */
#include "engine/render/Camera.h"

#include "engine/base/Global.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// In the order of enabling; a camera that is disabled and enabled again goes to the end.
struct EnabledCameras : std::vector<Ref<Camera>> {};

// 90 degrees give 1: the view then reaches as far up as it reaches ahead.
float TanOfHalf(float degrees) { return std::tan(degrees / 2 * Deg2Rad); }

}  // namespace

// The target texture, stack, depth texture mode and cached shape are not described, so a copy made
// field by field does not carry them.
void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::_fieldOfView)
        .Field("minHorizontalFieldOfView", &Camera::_minHorizontalFieldOfView)
        .Field("nearClip", &Camera::_nearClip)
        .Field("farClip", &Camera::_farClip)
        .Field("orthographic", &Camera::_orthographic)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("depth", &Camera::_depth)
        .Field("clearMode", &Camera::_clearMode)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("cullingMask", &Camera::_cullingMask)
        .Field("layerCullDistances", &Camera::_layerCullDistances)
        .Field("role", &Camera::_role)
        .Field("fog", &Camera::_fog);
    const auto layers = [](Camera& camera) {
        std::vector<int> shown;
        // A mask of 5 gives layers 0 and 2; -1 gives all 32.
        for (int layer = 0; layer < 32; ++layer) {
            if ((camera._cullingMask >> layer) & 1) shown.push_back(layer);
        }
        return shown;
    };
    type.Property("layers", layers, [](Camera& camera, const std::vector<int>& shown) {
        camera._cullingMask = 0;
        // The layer is kept within the 32 bits, so 33 sets bit 1 rather than shifting too far.
        for (const int layer : shown) camera._cullingMask |= 1 << (layer & 31);
    });
}

// Depth plays no part: of two tagged cameras, the one enabled earlier wins.
Ref<Camera> Camera::Main() {
    for (const Ref<Camera> camera : Global<EnabledCameras>()) {
        if (camera->Owner()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
    // Sorts a copy, since Main depends on the order of the shared list. Equal depths stay in the
    // order of enabling.
    std::vector<Ref<Camera>> cameras = Global<EnabledCameras>();
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->_depth; });
    return cameras;
}

void Camera::OnEnable() { Global<EnabledCameras>().push_back(this); }

void Camera::OnDisable() {
    std::erase_if(Global<EnabledCameras>(), [this](Ref<Camera> camera) { return camera.Id() == InstanceId(); });
}

// Setters need not reset the cache, as its inputs are compared here. The first call cannot match,
// because NaN equals nothing. The result is a reference to _shape, so a later call may change it.
const Camera::Shape& Camera::CurrentShape() const {
    const int width = PixelWidth(), height = PixelHeight();
    if (_shape.fieldOfView == _fieldOfView && _shape.minHorizontalFieldOfView == _minHorizontalFieldOfView &&
        _shape.width == width && _shape.height == height) {
        return _shape;
    }
    _shape.fieldOfView = _fieldOfView;
    _shape.minHorizontalFieldOfView = _minHorizontalFieldOfView;
    _shape.width = width;
    _shape.height = height;
    // A size of 0 counts as 1, which avoids dividing by zero.
    _shape.aspect = std::max(1, width) / static_cast<float>(std::max(1, height));
    // The vertical tangent is the horizontal one divided by the aspect. With a minimum of 50 and
    // an aspect of 0.5, tan 25 / 0.5 is about 0.93, so 60 widens to about 86 degrees.
    _shape.effectiveFieldOfView =
        std::max(_fieldOfView, 2 * std::atan(TanOfHalf(_minHorizontalFieldOfView) / _shape.aspect) * Rad2Deg);
    _shape.tanOfHalf = TanOfHalf(_shape.effectiveFieldOfView);
    return _shape;
}

float Camera::EffectiveFieldOfView() const { return CurrentShape().effectiveFieldOfView; }

int Camera::PixelWidth() const { return _targetTexture ? _targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const { return _targetTexture ? _targetTexture->Height() : Screen::Height(); }

float Camera::Aspect() const { return CurrentShape().aspect; }

Vector2 Camera::HalfViewSize(float distance) const {
    const Shape& shape = CurrentShape();
    // With tanOfHalf 0.5 and aspect 2, a distance of 10 gives (10, 5). An orthographic view
    // ignores the distance.
    return Vector2(shape.aspect, 1) * (_orthographic ? _orthographicSize : shape.tanOfHalf * distance);
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!_orthographic) return Matrix4::Perspective(EffectiveFieldOfView(), Aspect(), _nearClip, _farClip);
    const Vector2 half = HalfViewSize(0);
    return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, _nearClip, _farClip);
}

Matrix4 Camera::ViewMatrix() const {
    const Quaternion inverse = Owner()->Rotation().Inverse();
    // Rotation is applied before translation, so the negated position has to be turned by the
    // inverse as well.
    return Matrix4::TRS(inverse * -Owner()->Position(), inverse, Vector3::One());
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Owner()->InverseTransformDirection(point - Owner()->Position());
    const Vector2 half = HalfViewSize(local.z);
    // A perspective view has no size at distance 0. For points behind it the size is negative, so
    // x and y come out mirrored; the sign of z tells.
    if (half.y == 0) return {0, 0, local.z};
    return {local.x / half.x / 2 + 0.5f, local.y / half.y / 2 + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const { return ViewportToScreenPoint(WorldToViewportPoint(point)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Maps 0 to 1 onto -1 to 1: an x of 0.75 lies half of the way from the middle to the right
    // edge.
    const Vector3 local(Scale(point.XY() * 2 - Vector2::One(), HalfViewSize(point.z)), point.z);
    return Owner()->Position() + Owner()->TransformDirection(local);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    return {point.x / PixelWidth(), point.y / PixelHeight(), point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return {point.x * PixelWidth(), point.y * PixelHeight(), point.z};
}

Ray Camera::ViewportPointToRay(Vector2 point) const {
    // The half size at distance 1 is the sideways step for one unit ahead. Orthographic rays run
    // parallel.
    const Vector2 slope = _orthographic ? Vector2() : Scale(point * 2 - Vector2::One(), HalfViewSize(1));
    return {ViewportToWorldPoint(Vector3(point, _nearClip)), Owner()->TransformDirection(Vector3(slope, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    return ViewportPointToRay(ScreenToViewportPoint(Vector3(point)).XY());
}

}  // namespace engine
