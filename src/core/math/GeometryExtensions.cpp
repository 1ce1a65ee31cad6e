/*
 * Combines rectangles and walks the corners of a box or the triangles of an index list, handing
 * each one to a callback.
 */
#include "core/math/GeometryExtensions.h"

using namespace engine;

namespace Extensions {

Rect Combine(Rect a, Rect b) { return Rect::FromMinMax(Min(a.Min(), b.Min()), Max(a.Max(), b.Max())); }

void ForEachCorner(const Bounds& bounds, const std::function<void(Vector3)>& action) {
    constexpr Vector3 corners[] = {{1, 1, 1},   {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1},
                                   {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}};
    for (const Vector3 corner : corners) action(bounds.center + Scale(bounds.extents, corner));
}

void ForEachTriangle(std::span<const int> indices,
                     const std::function<void(int triangle, int a, int b, int c)>& action) {
    // Checked here because the lambda below is never empty, so the check in FindTriangle would not
    // catch it.
    if (!action) return;
    FindTriangle(indices, [&](int triangle, int a, int b, int c) {
        action(triangle, a, b, c);
        return false;
    });
}

int FindTriangle(std::span<const int> indices, const std::function<bool(int triangle, int a, int b, int c)>& test) {
    // Spare indices at the end are ignored: 7 indices make 2 triangles. An empty test finds
    // nothing.
    for (int k = 0; test && k + 2 < std::ssize(indices); k += 3) {
        if (test(k / 3, indices[k], indices[k + 1], indices[k + 2])) return k / 3;
    }
    return -1;
}

}  // namespace Extensions
