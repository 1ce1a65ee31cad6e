/*
 * Evaluates curves and gradients by a binary search for the first key after the given time, then
 * blends from the key before it. The keys must be in time order for the search to work, and
 * outside them the value of the nearest end key holds.
 */
#include "engine/math/Curve.h"

#include <algorithm>

namespace engine {

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    // Equal times would divide by zero, so they get level tangents.
    const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0;
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The key found is strictly later than the time, so the span below is above 0. Of two keys at
    // the same time, the second holds from that time on.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
    if (next == keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == keys.end() || std::isinf(last.outTangent) || std::isinf(next->inTangent)) return last.value;
    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // SmoothStep is level at both keys; the bend adds the tangents and is 0 at either key. For a
    // line from 0 to 10 over 2 units, t = 0.25 gives 1.5625 + 0.9375 = 2.5.
    const float bend = span * t * (1 - t) * (last.outTangent * (1 - t) - next->inTangent * t);
    return SmoothStep(last.value, next->value, t) + bend;
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Color::White();
    const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
    if (next == keys.begin()) return next->color;
    const GradientKey& last = *(next - 1);
    return next == keys.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace engine
