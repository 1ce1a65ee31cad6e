/*
 * Turns elapsed time into a weight on a chosen curve and blends two values by it. Each Ease
 * overload takes its weight from CalculateTime, which divides time by duration and evaluates the
 * curve with the shape functions at the top. A wave first passes through WaveTransformTime, which
 * rewrites time and duration in place, so that one rising curve serves both the way up and the way
 * back.
 */
#include "core/math/Easing.h"

using namespace engine;

namespace {

constexpr float Overshoot = 1.70158f;
// Larger than Overshoot because the in-out curve halves its result: Back dips to about -0.2 with
// it, so each half still passes its end by about 0.1.
constexpr float InOutOvershoot = 2.5949095f;

float Fraction(float time, float duration) { return duration == 0 ? 1 : time / duration; }

float Circle(float u) { return std::sqrt(1 - u * u); }

// Runs from 0 to 1 whatever the overshoot, but stays negative until u reaches overshoot /
// (overshoot + 1). With 1.70158 that is about 0.63, and the lowest point is about -0.1 near u =
// 0.42.
float Back(float u, float overshoot) { return u * u * ((overshoot + 1) * u - overshoot); }

/// The period is a fraction of the duration.
float Wobble(float w, float period) { return std::sin((w - period / 4) * 2 * Pi / period); }

float Bounce(float u) {
    const auto arc = [u](float middle, float low) {
        // 7.5625 is 2.75 squared, so neighbouring arcs meet at exactly 1. The second begins at 1 /
        // 2.75, which is 0.5 from its middle of 1.5: 0.5 * 0.5 + 0.75 = 1.
        return 7.5625f * (u - middle / 2.75f) * (u - middle / 2.75f) + low;
    };
    if (u < 1 / 2.75f) return arc(0, 0);
    if (u < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (u < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

}  // namespace

float Easing::CalculateTime(EaseType easing, float time, float duration) {
    if (duration == 0) return 1;
    const float u = time / duration;
    const float v = 2 * u;  // the in-out curves change halves at 1
    const bool atStart = Approximately(time, 0);
    const bool atEnd = Approximately(u, 1);

    switch (easing) {
        case EaseType::EaseIn: return u * u;
        case EaseType::EaseOut: return -u * (u - 2);
        case EaseType::EaseInOut: return v < 1 ? v * v / 2 : (1 - (v - 1) * (v - 3)) / 2;
        case EaseType::EaseInSine: return 1 - std::cos(u * Pi / 2);
        case EaseType::EaseOutSine: return std::sin(u * Pi / 2);
        case EaseType::EaseInOutSine: return (1 - std::cos(u * Pi)) / 2;
        // The power is still 1/1024 at the start, so an exact 0 has to be returned separately.
        case EaseType::EaseInExpo: return atStart ? 0 : std::exp2(10 * (u - 1));
        case EaseType::EaseOutExpo: return atEnd ? 1 : 1 - std::exp2(-10 * u);
        case EaseType::EaseInOutExpo:
            if (atStart || atEnd) return atStart ? 0 : 1;
            return v < 1 ? std::exp2(10 * (v - 1)) / 2 : 1 - std::exp2(-10 * (v - 1)) / 2;
        case EaseType::EaseInCircle: return 1 - Circle(u);
        case EaseType::EaseOutCircle: return Circle(u - 1);
        case EaseType::EaseInOutCircle: return v < 1 ? (1 - Circle(v)) / 2 : (Circle(v - 2) + 1) / 2;
        case EaseType::EaseInElastic:
            if (atStart || atEnd) return atStart ? 0 : 1;
            // Wobble(0) is -1 because of its quarter-period shift; the minus sign makes the curve
            // arrive at 1.
            return -std::exp2(10 * (u - 1)) * Wobble(u - 1, 0.3f);
        case EaseType::EaseOutElastic:
            if (atStart || atEnd) return atStart ? 0 : 1;
            return std::exp2(-10 * u) * Wobble(u, 0.3f) + 1;
        case EaseType::EaseInOutElastic: {
            if (atStart || atEnd) return atStart ? 0 : 1;
            const float swing = std::exp2(-10 * std::abs(v - 1)) * Wobble(v - 1, 0.45f) / 2;
            // The halves join at 0.5, since swing is -0.5 at v = 1.
            return v < 1 ? -swing : swing + 1;
        }
        case EaseType::EaseInBack: return Back(u, Overshoot);
        case EaseType::EaseOutBack: return 1 - Back(1 - u, Overshoot);
        case EaseType::EaseInOutBack: return v < 1 ? Back(v, InOutOvershoot) / 2 : 1 - Back(2 - v, InOutOvershoot) / 2;
        case EaseType::EaseInBounce: return EaseInBounce(time, duration);
        case EaseType::EaseOutBounce: return EaseOutBounce(time, duration);
        case EaseType::EaseInOutBounce: return v < 1 ? (1 - Bounce(1 - v)) / 2 : (Bounce(v - 1) + 1) / 2;
        default: return u;
    }
}

float Easing::Ease(EaseType easing, float time, float duration, float start, float end) {
    return LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector2 Easing::Ease(EaseType easing, float time, float duration, Vector2 start, Vector2 end) {
    return LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector3 Easing::Ease(EaseType easing, float time, float duration, Vector3 start, Vector3 end) {
    return LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Vector4 Easing::Ease(EaseType easing, float time, float duration, Vector4 start, Vector4 end) {
    return LerpUnclamped(start, end, CalculateTime(easing, time, duration));
}

Color Easing::Ease(EaseType easing, float time, float duration, Color start, Color end) {
    return Lerp(start, end, CalculateTime(easing, time, duration));
}

Quaternion Easing::Ease(EaseType easing, float time, float duration, Quaternion start, Quaternion end) {
    return Slerp(start, end, CalculateTime(easing, time, duration));
}

void Easing::WaveTransformTime(float& time, float& duration, int cycles, FadeType fade) {
    if (duration <= 0 || cycles <= 0) {
        // Time 0 of a nonzero duration gives the start, whereas a duration of 0 would count as
        // finished.
        time = 0;
        duration = 1;
        return;
    }
    // Has to be read before time is folded, because the fade spans the whole duration and not one
    // cycle.
    const float envelope = FadeMultiplier(fade, time, duration);
    const float cycle = duration / static_cast<float>(cycles);
    if (time >= cycle) time = std::fmod(time, cycle);
    // Past the middle, time runs backwards. With duration 4 and 2 cycles, 3.5 folds to 1.5 and
    // then to 0.5, halfway up a rise of length 1.
    if (time > cycle / 2) time = cycle - time;
    time *= envelope;
    duration = cycle / 2;
}

float Easing::FadeMultiplier(FadeType fade, float time, float duration) {
    const float u = Fraction(time, duration);
    switch (fade) {
        case FadeType::In: return u;
        case FadeType::Out: return 1 - u;
        case FadeType::InOut: return 2 * u < 1 ? 2 * u : 2 - 2 * u;
        default: return 1;
    }
}

float Easing::EaseInBounce(float time, float duration) { return 1 - Bounce(1 - Fraction(time, duration)); }

float Easing::EaseOutBounce(float time, float duration) { return Bounce(Fraction(time, duration)); }
