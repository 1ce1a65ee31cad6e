/// Wire and filled shapes, drawn into the world for one frame.
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {
class SceneObject;
}

/// Wire shapes show only while the engine's gizmos are visible. A spacing or a length of arc or edge that is not above
/// 0 draws nothing.
namespace DebugDraw {

using engine::Color;
using engine::Vector3;
using DDrawLineFunc = std::function<void(Vector3 a, Vector3 b, Color colour)>;
/// Applied to every point before it is drawn; may be empty.
using PointTransform = std::function<Vector3(Vector3)>;

enum class EDrawLineFunc { Null, Debug, Gizmos };

inline constexpr float DefaultPlaneRes = 1;

void DrawLine_Debug(Vector3 a, Vector3 b, Color colour);
void DrawLine_Gizmos(Vector3 a, Vector3 b, Color colour);
/// By EDrawLineFunc.
std::array<DDrawLineFunc, 3>& _drawLineFuncs();
/// The one that the next shape will use.
EDrawLineFunc _drawLineFunc();
/// Chooses it for the next shape only. Null takes the choice back; a second choice is refused with a warning.
void _setOverrideDrawLineFunc(EDrawLineFunc func);
inline void DrawLineFunc(EDrawLineFunc func) { _setOverrideDrawLineFunc(func); }

void DrawLine(Vector3 start, Vector3 end, Color colour);
/// The three axes, in red, green and blue.
void DrawTransform(Vector3 position, engine::Quaternion rotation, Vector3 scale);
/// A square grid. Nothing is drawn when the normal lies along the hint, which by default is the world's forward.
void DrawPlane(Vector3 position, Vector3 normal, float size, Color colour, std::optional<Vector3> forwardHint = {},
               float spacing = DefaultPlaneRes);
/// Around the point nearest to the position, of the plane at that distance from the origin.
void DrawPlane(Vector3 position, Vector3 normal, float distance, float size, Color colour,
               std::optional<Vector3> forwardHint = {}, float spacing = DefaultPlaneRes);
void DrawPlane4(Vector3 position, engine::Vector4 plane, float size, Color colour,
                std::optional<Vector3> forwardHint = {}, float spacing = DefaultPlaneRes);
// With a transform, these two are given in its space.
void DrawBox(Vector3 centre, Vector3 extents, Color colour, engine::Ref<engine::SceneObject> transform = nullptr);
void DrawStar(Vector3 position, float innerRadius, float outerRadius, Color colour,
              engine::Ref<engine::SceneObject> transform = nullptr);
void DrawCylinder(Vector3 centre, float radius, float height, float arcLength, Color colour,
                  const PointTransform& transform = {});
void DrawRectangleXZ(Vector3 centre, float width, float height, Color colour, const PointTransform& transform = {});
/// In the x-y plane.
void DrawCircle(Vector3 centre, float radius, float arcLength, Color colour, const PointTransform& transform = {});
void DrawCircleXZ(Vector3 centre, float radius, float arcLength, Color colour, const PointTransform& transform = {});

/// Makes the material of the filled shapes. They draw nothing while this is false.
bool CheckMaterial();
// A clear colour leaves out the face or the edge.
void DrawTriImmediate(Vector3 a, Vector3 b, Vector3 c, Color faceColour, Color edgeColour,
                      const PointTransform& transform = {});
void DrawQuadImmediate(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Color faceColour, Color edgeColour,
                       const PointTransform& transform = {});
/// A part of a ring in the rotation's x-y plane, of at most 64 points. The angles are radians.
void DrawCircleSectorImmediate(Vector3 position, engine::Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const PointTransform& transform = {});

}  // namespace DebugDraw
