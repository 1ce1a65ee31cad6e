/// What a camera can see, and blending between cameras.
#pragma once

#include "engine/render/Camera.h"

namespace Extensions {

/// The padding widens the view, and the border narrows it, by that fraction on each side. The edge itself is outside.
bool IsInView(engine::Ref<engine::Camera> camera, engine::Vector3 point, float normalisedPadding = 0);
bool IsPointInFrustrum(engine::Ref<engine::Camera> camera, engine::Vector3 point, float normalisedBorder = 0);
bool IsInFrontOfCamera(engine::Ref<engine::Camera> camera, engine::Vector3 point);
bool AreBoundsInView(engine::Ref<engine::Camera> camera, const engine::Bounds& bounds);
/// Includes the edge and ignores depth, so a point behind the camera can pass.
bool IsOnScreen(engine::Vector3 point, engine::Ref<engine::Camera> camera);
engine::Bounds WorldToScreenBounds(engine::Ref<engine::Camera> camera, const engine::Bounds& bounds);

}  // namespace Extensions

namespace Extensions_QXVPTM {

/// Blends the pose, field of view and clip planes; t is clamped.
void Interpolate(engine::Ref<engine::Camera> camera, engine::Ref<engine::Camera> a, engine::Ref<engine::Camera> b,
                 float t);

}  // namespace Extensions_QXVPTM
