/*
 * Holds delayed calls in one list that RunDue goes through each frame. A call ends by losing its
 * owner, and RunDue erases such calls only after its loop, so an action may add or cancel calls
 * meanwhile.
 */
#include "engine/scene/DelayedCalls.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameClock.h"

namespace engine {

void DelayedCalls::Add(Ref<Component> owner, std::string name, std::function<void()> action, float delay,
                       float interval) {
    _calls.push_back({owner, std::move(name), std::move(action), Global<FrameClock>().time + delay, interval});
}

void DelayedCalls::Cancel(const Component* owner, std::string_view name) {
    for (Call& call : _calls) {
        if (call.Matches(owner, name)) call.owner = nullptr;
    }
}

void DelayedCalls::RunDue() {
    const double now = Global<FrameClock>().time;
    // Calls added by an action lie beyond count and wait for the next run.
    for (size_t i = 0, count = _calls.size(); i < count; ++i) {
        Call& call = _calls[i];
        const Ref<Component> owner = call.owner;
        if (!owner || call.time > now + FrameClock::Tolerance) continue;
        // Counted from the deadline, not from now, so lateness does not add up: due at 1.0 with
        // interval 0.5, it is next due at 1.5.
        call.time += call.interval;
        if (!(call.interval > 0)) call.owner = nullptr;
        Guarded(owner, std::function(call.action));  // a copy, because the action may add calls
    }
    std::erase_if(_calls, [](const Call& call) { return !call.owner; });
}

}  // namespace engine
