/// Wire shapes made of the engine's gizmo lines, in the current gizmo colour.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"
#include "engine/math/Quaternion.h"

namespace engine {
class SceneObject;
}

namespace GizmosPlus {

using engine::Vector3;

/// Level, with half of its angle, in degrees, on either side of the direction.
void DrawArc(Vector3 centre, Vector3 direction, float angle, float distance);
void DrawArrow(Vector3 position, Vector3 forward, Vector3 right, float shaftWidth = 1, float headWidth = 2,
               float headLen = 2, float length = 4);
/// The head sits headDist along the line: a share of its length when isHeadDistNorm, else a distance.
void DrawArrowThin(Vector3 start, Vector3 end, float headDist = 1, float size = 1, bool isHeadDistNorm = true);
void DrawBoundingBox(Vector3 position, engine::Quaternion rotation, const engine::Bounds& bounds);
/// Level, at the height of start, with the rectangle's y along z.
void drawRect(Vector3 start, engine::Rect rectangle);
/// An outline that points the way the object faces.
void drawSpawnPoint(engine::Ref<engine::SceneObject> transform, float scale = 1);
void drawAlignedRect(Vector3 centre, Vector3 forward, float width, float depth);
void DrawSquare(Vector3 centre, float size, Vector3 forward, Vector3 right);
void DrawCircle(Vector3 position, float radius, Vector3 right, Vector3 up, int numSegs = 30);
void DrawWireCube(Vector3 centre, Vector3 size, engine::Quaternion rotation);
/// The unit cube under that matrix, in place of the current one.
void DrawWireCube(const engine::Matrix4& matrix);

}  // namespace GizmosPlus
