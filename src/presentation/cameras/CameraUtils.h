/// Conversions between the viewport, the screen, the world and the interface.
#pragma once

#include "engine/render/Camera.h"

namespace TavrinEngine::CameraUtils {

/// None while there is no screen facade.
engine::Ref<engine::Camera> UiCamera();

/// False, with a zero position, without a camera or a hit.
bool ViewToWorldPositionOnPlane(engine::Ref<engine::Camera> camera, engine::Vector2 viewportPoint,
                                const engine::Plane& plane, engine::Vector3& worldPos);

// These need the interface's camera.
engine::Vector2 ScreenSpace2UIElementSpace(engine::Vector2 screenPoint, engine::Ref<engine::SceneObject> uiElement);
engine::Vector2 UIElementSpace2ScreenSpace(engine::Vector2 point, engine::Ref<engine::SceneObject> uiElement);
/// A point behind the camera is mirrored.
engine::Vector2 WorldToUISpace(engine::Ref<engine::Camera> camera, engine::Vector3 worldPoint,
                               engine::Ref<engine::SceneObject> uiElement);

}  // namespace TavrinEngine::CameraUtils
