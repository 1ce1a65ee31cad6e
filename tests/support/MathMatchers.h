/// Matchers and printers for vectors and rotations.
#pragma once

#include <gmock/gmock.h>

#include "engine/base/Text.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace engine {

inline void PrintTo(const Vector2& value, std::ostream* out) { *out << ToText(value, "G"); }
inline void PrintTo(const Vector3& value, std::ostream* out) { *out << ToText(value, "G"); }
inline void PrintTo(const Quaternion& value, std::ostream* out) { *out << ToText(value, "G"); }
inline void PrintTo(const Color& value, std::ostream* out) { *out << ToText(value, "G"); }

}  // namespace engine

/// Within a thousandth of a unit, or for rotations a hundredth of a degree.
MATCHER_P(IsNear, expected, "") {
    if constexpr (std::is_same_v<expected_type, engine::Quaternion>) {
        return engine::Angle(arg, expected) < 0.01f;
    } else {
        return engine::Distance(arg, expected) < 0.001f;
    }
}
