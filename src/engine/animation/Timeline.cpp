/*
 * Turns played time into clip time and gathers the events passed on the way. Played time is taken
 * unwrapped: TimeInClip folds it into the clip, while AddPassed cuts it into passes of one clip
 * length. The queue holds pointers to clips and events, which must live until Raise.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine::animation {
namespace {

// A clip of length 0 never repeats, which keeps the callers from dividing by zero.
bool Repeats(const AnimationClip& clip, WrapMode wrap) {
    return clip.Length() > 0 && (wrap == WrapMode::Loop || wrap == WrapMode::PingPong);
}

}  // namespace

float TimeInClip(const AnimationClip& clip, WrapMode wrap, float played) {
    const float length = clip.Length();
    if (!Repeats(clip, wrap)) return Clamp(played, 0, length);
    const float period = wrap == WrapMode::Loop ? length : 2 * length;
    float time = std::fmod(played, period);
    // std::fmod keeps the sign, so -0.5 in a loop of 2 seconds becomes 1.5. Exactly 4 gives 0,
    // which is raised to 2, the last frame.
    if (time < 0 || (time == 0 && played > 0)) time += period;
    // Only ping-pong gets beyond the length: with length 2, a played time of 3 shows 4 - 3 = 1.
    return time > length ? period - time : time;
}

void EventQueue::AddPassed(const AnimationClip& clip, WrapMode wrap, float from, float to) {
    if (clip.Events().empty() || from == to) return;
    const float length = clip.Length(), low = std::min(from, to), high = std::max(from, to);
    const bool repeats = Repeats(clip, wrap);
    // The pass before is looked at too, in case rounding puts its last event on this side.
    const int firstPass = repeats ? ToInt<int>(std::floor(low / length)) - (low > 0) : 0;
    const int lastPass = repeats ? ToInt<int>(std::floor(high / length)) : 0;
    const size_t firstNew = _events.size();
    for (int pass = firstPass; pass <= lastPass; ++pass) {
        // Odd passes of a ping-pong run backwards, so an event's offset is measured from the
        // clip's end.
        const bool isReturning = wrap == WrapMode::PingPong && pass % 2 != 0;
        for (const ClipEvent& event : clip.Events()) {
            const float offset = isReturning ? length - event.time : event.time;
            if (wrap == WrapMode::PingPong && pass != 0 && offset == 0) continue;  // the turn is passed only once
            const float time = float(pass) * length + offset;
            // In a loop of 2 seconds, going from 1.5 to 2.5 meets an event at 0.25 in pass 1, at
            // 2.25. An event exactly at `from` belonged to the previous step.
            if (time >= low && time <= high && (time != from || from == 0)) _events.emplace_back(&clip, &event);
        }
    }
    // Reverses only what this call added, so events queued earlier keep their order.
    if (to < from) std::reverse(_events.begin() + ptrdiff_t(firstNew), _events.end());
}

void EventQueue::Raise(Ref<SceneObject> object) const {
    for (const auto& [clip, event] : _events) {
        if (!object || object->SendMessage(event->method, event->argument)) continue;
        Log::Error(fmt::format("No component of {} has the method {} that the clip {} calls", object->Name(),
                               event->method, clip->Name()),
                   object);
    }
}

}  // namespace engine::animation
