/// Helpers on rectangles, boxes and lists of triangles.
#pragma once

#include <functional>
#include <span>

#include "core/math/BoundsTransforms.h"

namespace Extensions {

using MathHelper::TransformBounds;
using MathHelper::TransformExtents;

[[nodiscard]] constexpr engine::Rect Translate(engine::Rect rect, float x, float y) {
    return {rect.x + x, rect.y + y, rect.width, rect.height};
}
[[nodiscard]] constexpr engine::Rect Translate(engine::Rect rect, engine::Vector2 offset) {
    return Translate(rect, offset.x, offset.y);
}
/// The smallest rectangle around both.
engine::Rect Combine(engine::Rect a, engine::Rect b);

void ForEachCorner(const engine::Bounds& bounds, const std::function<void(engine::Vector3)>& action);

void ForEachTriangle(std::span<const int> indices,
                     const std::function<void(int triangle, int a, int b, int c)>& action);
/// The first triangle that passes the test, or -1.
int FindTriangle(std::span<const int> indices, const std::function<bool(int triangle, int a, int b, int c)>& test);

}  // namespace Extensions
