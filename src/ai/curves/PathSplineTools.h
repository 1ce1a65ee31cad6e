/// Points and derivatives of quadratic and cubic Bezier curves.
#pragma once

#include "engine/math/Vector.h"

namespace PathSplineTools {

using engine::Vector3;

constexpr Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // A t outside 0 to 1 is held at the nearer end, so t = 1.5 gives p2.
    const float u = engine::Clamp01(t), v = 1 - u;
    return v * v * p0 + 2 * v * u * p1 + u * u * p2;
}

constexpr Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    return 2 * (1 - t) * (p1 - p0) + 2 * t * (p2 - p1);
}

constexpr Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = engine::Clamp01(t), v = 1 - u;
    return v * v * v * p0 + 3 * v * v * u * p1 + 3 * v * u * u * p2 + u * u * u * p3;
}

constexpr Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    // The derivative of a cubic is three times the quadratic through the differences of
    // neighbouring points. GetPoint clamps t here, so 1.5 gives the end tangent, 3 * (p3 - p2).
    return 3 * GetPoint(p1 - p0, p2 - p1, p3 - p2, t);
}

}  // namespace PathSplineTools
