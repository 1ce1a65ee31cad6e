/// The nine places at which something can sit in a box.
#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Vector.h"

namespace engine {

ENGINE_ENUM(TextAnchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// The place in the unit square, y up.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

}  // namespace engine
