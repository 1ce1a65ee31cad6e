/// Values and colours that change over time, given by keys in time order.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace engine {

/// Tangents are slopes, in value per unit of time. An infinite one makes a step.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A cubic through its keys, level before the first and after the last.
struct Curve {
    std::vector<Keyframe> keys;

    static Curve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 without keys.
    float Evaluate(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

struct GradientKey {
    float time = 0;
    Color color = Color::White();
};

struct Gradient {
    std::vector<GradientKey> keys;

    /// White without keys.
    Color Evaluate(float time) const;
};

}  // namespace engine
