/// Measures and draws the meshes of an object or template, and draws debug circles.
#pragma once

#include "engine/render/Camera.h"

namespace Extensions {

/// In the object's own space; it always contains the origin.
engine::Bounds GetLocalMeshBounds(engine::Ref<engine::SceneObject> object);

/// Draws the object's meshes somewhere else for one frame. No camera means all; layer -1 means each part's own.
void Draw(engine::Ref<engine::SceneObject> object, const engine::Matrix4& matrix,
          engine::Ref<engine::Camera> camera = nullptr, int layer = -1);
void Draw(engine::Ref<engine::SceneObject> object, engine::Ref<engine::SceneObject> transform,
          engine::Ref<engine::Camera> camera = nullptr, int layer = -1);
void Draw(engine::Ref<engine::SceneObject> object, engine::Vector3 position, engine::Quaternion rotation,
          engine::Vector3 scale, engine::Ref<engine::Camera> camera = nullptr, int layer = -1);

/// A level arc; the angles are degrees from forward toward right, and the segments those of a whole circle.
void DrawCircleGizmo(engine::Vector3 centre, float radius, int segments, float startAngle = 0, float endAngle = 360);
void DrawCircleGizmo(engine::Ref<engine::Component> centre, float radius, int segments, float startAngle = 0,
                     float endAngle = 360);

}  // namespace Extensions
