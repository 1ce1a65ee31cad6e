/// Lines and plain shapes drawn into the world for debugging. Every perspective camera on the screen shows them.
#pragma once

#include <span>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"

namespace engine {

class Material;

/// Shown for one frame, and only while gizmos are visible, which at first they are not.
namespace Gizmos {

bool AreVisible();
void SetVisible(bool visible);

/// The colour and matrix apply to the shapes that follow; each frame they go back to white and the identity.
void SetColor(Color color);
Matrix4 GetMatrix();
void SetMatrix(const Matrix4& matrix);

void DrawLine(Vector3 from, Vector3 to);
void DrawWireCube(Vector3 center, Vector3 size);
/// Solid, so that a colour with some alpha shows what lies behind it.
void DrawCube(Vector3 center, Vector3 size);
void DrawWireSphere(Vector3 center, float radius);
void DrawSphere(Vector3 center, float radius);

/// A line in the world with a colour of its own, which stays for that many seconds.
void DrawDebugLine(Vector3 from, Vector3 to, Color color = Color::White(), float seconds = 0);

}  // namespace Gizmos

/// Shown for one frame, in the `_Color` that the material has at the time of the call.
namespace Immediate {

/// Three points in the world for each triangle.
void DrawTriangles(std::span<const Vector3> points, Ref<Material> material);
/// Two points in the world for each line.
void DrawLines(std::span<const Vector3> points, Ref<Material> material);

}  // namespace Immediate

}  // namespace engine
