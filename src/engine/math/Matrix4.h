/// A 4x4 matrix, stored by columns as the graphics library wants it.
#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

struct Matrix4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static constexpr Matrix4 Identity() { return {}; }
    /// Scales, then rotates, then moves.
    static Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    /// Both projections look along +z and map near..far to -1..1, so the view matrix is the camera's inverse pose.
    static Matrix4 Perspective(float verticalDegrees, float aspect, float near, float far);
    static Matrix4 Orthographic(float left, float right, float bottom, float top, float near, float far);

    constexpr float& operator()(int row, int column) { return m[column * 4 + row]; }
    constexpr float operator()(int row, int column) const { return m[column * 4 + row]; }
    constexpr Vector4 Column(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr Vector4 Row(int i) const { return {m[i], m[i + 4], m[i + 8], m[i + 12]}; }

    Matrix4 operator*(const Matrix4& other) const;
    constexpr Vector4 operator*(Vector4 v) const {
        return Column(0) * v.x + Column(1) * v.y + Column(2) * v.z + Column(3) * v.w;
    }
    bool operator==(const Matrix4&) const = default;

    /// All zeros when there is no inverse.
    Matrix4 Inverse() const;
    Matrix4 Transposed() const;
    /// With the perspective divide.
    Vector3 MultiplyPoint(Vector3 point) const;
    constexpr Vector3 MultiplyPoint3x4(Vector3 point) const { return MultiplyVector(point) + Column(3).XYZ(); }
    constexpr Vector3 MultiplyVector(Vector3 v) const {
        return Column(0).XYZ() * v.x + Column(1).XYZ() * v.y + Column(2).XYZ() * v.z;
    }
};

}  // namespace engine
