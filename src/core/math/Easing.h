/// Easing curves, and waves made of them.
#pragma once

#include "engine/base/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

/// Time is not clamped: outside the duration the curves run on. With no duration, they are already at their end.
class Easing {
public:
    ENGINE_NESTED_ENUM(FadeType, None, In, Out, InOut);
    ENGINE_NESTED_ENUM(EaseType, Linear, EaseIn, EaseOut, EaseInOut, EaseInSine, EaseOutSine, EaseInOutSine, EaseInExpo,
                       EaseOutExpo, EaseInOutExpo, EaseInCircle, EaseOutCircle, EaseInOutCircle, EaseInElastic,
                       EaseOutElastic, EaseInOutElastic, EaseInBack, EaseOutBack, EaseInOutBack, EaseInBounce,
                       EaseOutBounce, EaseInOutBounce);

    static float CalculateTime(EaseType easing, float time, float duration);

    static float Ease(EaseType easing, float time, float duration, float start, float end);
    static engine::Vector2 Ease(EaseType easing, float time, float duration, engine::Vector2 start,
                                engine::Vector2 end);
    static engine::Vector3 Ease(EaseType easing, float time, float duration, engine::Vector3 start,
                                engine::Vector3 end);
    static engine::Vector4 Ease(EaseType easing, float time, float duration, engine::Vector4 start,
                                engine::Vector4 end);
    /// Colours and rotations never overshoot.
    static engine::Color Ease(EaseType easing, float time, float duration, engine::Color start, engine::Color end);
    static engine::Quaternion Ease(EaseType easing, float time, float duration, engine::Quaternion start,
                                   engine::Quaternion end);

    /// Swings from start to max and back, that many times. Without a positive cycle length it stays at start.
    template <class Start, class Max>
    static auto Wave(EaseType easing, float time, float duration, Start start, Max max, int cycles = 1,
                     FadeType fade = FadeType::None) {
        WaveTransformTime(time, duration, cycles, fade);
        return Ease(easing, time, duration, start, max);
    }
    /// Folds the time into the rising half of one cycle.
    static void WaveTransformTime(float& time, float& duration, int cycles, FadeType fade);
    static float FadeMultiplier(FadeType fade, float time, float duration);

    static float EaseInBounce(float time, float duration);
    static float EaseOutBounce(float time, float duration);
};
