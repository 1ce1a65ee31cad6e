/// Converts between the interface's elements and screen pixels, counted from the bottom left.
#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

namespace engine {
class Camera;
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Extensions {

/// Connects the screen manager's interface camera. Without one, world units are pixels, as on an overlay canvas.
void SetMainUICameraSource(std::function<engine::Ref<engine::Camera>()> source);

engine::Vector2 LocalUIToScreenSpace(engine::Ref<engine::SceneObject> element, engine::Vector2 localPosition);
engine::Vector2 ScreenToLocalUISpace(engine::Ref<engine::SceneObject> element, engine::Vector3 screenPosition);
engine::Vector2 GetScreenSpacePos(engine::Ref<engine::SceneObject> element);
void SetScreenSpacePos(engine::Ref<engine::SceneObject> element, engine::Vector2 screenPosition);
/// Y grows upward whatever isZeroBottom says.
engine::Rect GetScreenSpaceRect(engine::Ref<engine::RectTransform> rectangle, bool isZeroBottom = true);

}  // namespace Extensions
