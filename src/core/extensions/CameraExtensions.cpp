#include "core/extensions/CameraExtensions.h"

#include "core/math/GeometryExtensions.h"
#include "core/math/MathHelper.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace Extensions {

bool IsInView(Ref<Camera> camera, Vector3 point, float normalisedPadding) {
    return IsPointInFrustrum(camera, point, -normalisedPadding);
}

bool IsPointInFrustrum(Ref<Camera> camera, Vector3 point, float normalisedBorder) {
    const Vector3 view = camera->WorldToViewportPoint(point);
    return view.z > 0 && MathHelper::IsInOpenRange(view.x, normalisedBorder, 1 - normalisedBorder) &&
           MathHelper::IsInOpenRange(view.y, normalisedBorder, 1 - normalisedBorder);
}

bool IsInFrontOfCamera(Ref<Camera> camera, Vector3 point) { return camera->WorldToViewportPoint(point).z > 0; }

bool AreBoundsInView(Ref<Camera> camera, const Bounds& bounds) {
    return Frustum::FromMatrix(camera->ProjectionMatrix() * camera->ViewMatrix()).Intersects(bounds);
}

bool IsOnScreen(Vector3 point, Ref<Camera> camera) {
    if (!camera) return false;
    const Vector3 pixel = camera->WorldToScreenPoint(point);
    const Vector2 size = Screen::Size();
    return MathHelper::IsInClosedRange(pixel.x, 0, size.x) && MathHelper::IsInClosedRange(pixel.y, 0, size.y);
}

Bounds WorldToScreenBounds(Ref<Camera> camera, const Bounds& bounds) {
    Bounds result{camera->WorldToScreenPoint(bounds.center), Vector3::Zero()};
    ForEachCorner(bounds, [&](Vector3 corner) { result.Encapsulate(camera->WorldToScreenPoint(corner)); });
    return result;
}

}  // namespace Extensions

void Extensions_QXVPTM::Interpolate(Ref<Camera> camera, Ref<Camera> a, Ref<Camera> b, float t) {
    camera->Owner()->SetPosition(Lerp(a->Owner()->Position(), b->Owner()->Position(), t));
    camera->Owner()->SetRotation(Lerp(a->Owner()->Rotation(), b->Owner()->Rotation(), t));
    camera->SetFieldOfView(Lerp(a->FieldOfView(), b->FieldOfView(), t));
    camera->SetFarClip(Lerp(a->FarClip(), b->FarClip(), t));
    camera->SetNearClip(Lerp(a->NearClip(), b->NearClip(), t));
}
