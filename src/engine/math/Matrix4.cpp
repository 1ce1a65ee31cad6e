#include "engine/math/Matrix4.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {

Matrix4 FromGlm(const glm::mat4& source) {
    Matrix4 result;
    std::copy_n(glm::value_ptr(source), 16, result.m);
    return result;
}

}  // namespace

Matrix4 Matrix4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    const glm::mat3 axes = glm::mat3_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    return FromGlm({glm::vec4(axes[0] * scale.x, 0), glm::vec4(axes[1] * scale.y, 0), glm::vec4(axes[2] * scale.z, 0),
                    glm::vec4(position.x, position.y, position.z, 1)});
}

Matrix4 Matrix4::Perspective(float verticalDegrees, float aspect, float near, float far) {
    return FromGlm(glm::perspectiveLH_NO(verticalDegrees * Deg2Rad, aspect, near, far));
}

Matrix4 Matrix4::Orthographic(float left, float right, float bottom, float top, float near, float far) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, near, far));
}

Matrix4 Matrix4::operator*(const Matrix4& other) const { return FromGlm(glm::make_mat4(m) * glm::make_mat4(other.m)); }

Matrix4 Matrix4::Inverse() const {
    const glm::mat4 inverse = glm::inverse(glm::make_mat4(m));
    // A zero determinant spoils every element.
    return FromGlm(std::isfinite(inverse[3][3]) ? inverse : glm::mat4(0));
}

Matrix4 Matrix4::Transposed() const { return FromGlm(glm::transpose(glm::make_mat4(m))); }

Vector3 Matrix4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4(point, 1);
    return result.w != 0 ? result.XYZ() / result.w : Vector3::Zero();
}

}  // namespace engine
