/*
 * Poses objects by setting a clip's time, playing it, sampling once and stopping it again. A
 * routine also plays a clip by the real clock, moving its time by hand each frame, and two helpers
 * read the time span of a curve.
 */
#include "core/extensions/AnimationExtensions.h"

#include "engine/scene/Time.h"

using namespace engine;

namespace Extensions {

void SetToFirstFrameOfAnim(Ref<ClipPlayer> animation, std::string_view stateName) {
    animation->Rewind(stateName);
    animation->Play(stateName);
    // Sampled between `Play` and `StopAll`, so that the pose is taken while the clip is playing.
    animation->Sample();
    animation->StopAll();
    animation->Rewind(stateName);
}

void SetToLastFrameOfAnim(Ref<ClipPlayer> animation, std::string_view stateName) {
    animation->State(stateName)->SetNormalizedTime(1);
    animation->Play(stateName);
    animation->Sample();
    animation->StopAll();
}

void RewindAndPlay(Ref<ClipPlayer> animation, std::string_view stateName) {
    animation->StopAll();
    animation->Rewind(stateName);
    animation->Play(stateName);
}

// The parameters are taken by value because the routine goes on after the call that made it has
// returned.
Routine PlayUnscaledTime(Ref<ClipPlayer> animation, std::function<void()> onComplete) {
    const Ref<ClipState> state = animation->State();
    animation->Play();
    float progress = 0;
    float lastTime = Time::Real();
    for (bool isPlaying = true; isPlaying;) {
        const float now = Time::Real();
        // `exchange` returns the previous time and stores the new one: from 10.0 to 10.5 it adds
        // 0.5.
        progress += now - std::exchange(lastTime, now);
        state->time = progress;
        animation->Sample();
        if (progress >= state->Length()) {
            // A looping clip starts again from 0 without the excess: at length 2, a progress of
            // 2.1 becomes 0, not 0.1. Any other wrap mode ends after one pass.
            isPlaying = state->wrapMode == WrapMode::Loop;
            progress = 0;
        }
        co_await EndOfFrame();
    }
    // Leaves the last pose up for another frame before the callback can change it.
    co_await NextFrame();
    if (onComplete) onComplete();
}

float StartTime(const Curve* curve) { return curve && !curve->keys.empty() ? curve->keys.front().time : 0; }

// Only null is handled here; a curve without keys is left to `Curve::EndTime`.
float EndTime(const Curve* curve) { return curve ? curve->EndTime() : 0; }

}  // namespace Extensions

namespace Extensions_QXVPTM {

void SetNormalisedTime(Ref<ClipPlayer> animation, float normalisedTime, std::string_view stateName) {
    animation->Play(stateName);
    animation->State(stateName)->SetNormalizedTime(normalisedTime);
    animation->Sample();
    // A named clip stops alone and others play on, whereas `SetToLastFrameOfAnim` stops them all.
    stateName.empty() ? animation->StopAll() : animation->Stop(stateName);
}

void Reset(Ref<ClipPlayer> animation, std::string_view stateName) { SetNormalisedTime(animation, 0, stateName); }

void SetToEnd(Ref<ClipPlayer> animation, std::string_view stateName) { SetNormalisedTime(animation, 1, stateName); }

}  // namespace Extensions_QXVPTM
