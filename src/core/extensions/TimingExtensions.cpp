#include "core/extensions/TimingExtensions.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace Extensions {

namespace {

Routine CallAfter(Wait wait, std::function<void()> action) {
    co_await wait;
    action();
}

}  // namespace

RoutineHandle DoWithDelay(Ref<Component> target, float delay, std::function<void()> action) {
    if (!action) return nullptr;
    if (!target->Owner()->IsActiveInHierarchy()) {
        Log::Error("DoWithDelay() - target was not active in hierarchy - not performing action");
        return nullptr;
    }
    return target->StartRoutine(CallAfter(RealSeconds(delay), std::move(action)));
}

RoutineHandle DoOnNextFrame(Ref<Component> target, std::function<void()> action) {
    if (!action || !target->Owner()->IsActiveInHierarchy()) return nullptr;
    return target->StartRoutine(CallAfter(NextFrame(), std::move(action)));
}

void Invoke(Ref<Component> target, DInvokedFunction function, float time) {
    InvokeRepeating(target, std::move(function), time, 0);
}

void InvokeRepeating(Ref<Component> target, DInvokedFunction function, float time, float repeatRate) {
    target->Invoke(std::move(function.name), std::move(function.call), time, repeatRate);
}

void InvokeRepeating(Ref<Component> target, DInvokedFunction function, float interval) {
    InvokeRepeating(target, std::move(function), interval, interval);
}

void CancelInvoke(Ref<Component> target, const DInvokedFunction& function) { target->CancelInvoke(function.name); }

void Invoke_TimeScaleIndependent(Ref<Component> target, DInvokedFunction function, float time) {
    target->StartRoutine(_Invoke_TimeScaleIndependent(std::move(function), time));
}

void Invoke_AfterFrames(Ref<Component> target, DInvokedFunction function, int frames) {
    target->StartRoutine(_Invoke_AfterFrames(std::move(function), frames));
}

Routine _Invoke_TimeScaleIndependent(DInvokedFunction function, float time) {
    const float due = Time::Real() + time;
    while (Time::Real() < due) co_await NextFrame();
    function.call();
}

Routine _Invoke_AfterFrames(DInvokedFunction function, int frames) {
    const int startFrame = Time::FrameCount();
    while (Time::FrameCount() - startFrame < frames) co_await NextFrame();
    function.call();
}

}  // namespace Extensions

namespace Extensions_QXVPTM {

RoutineHandle StartCoroutine(Ref<Component> target, Routine routine, RoutineHandle& slot) {
    StopCoroutine(target, slot);
    return slot = target->StartRoutine(std::move(routine));
}

void StopCoroutine(Ref<Component> target, RoutineHandle& slot) {
    if (slot) target->StopRoutine(std::exchange(slot, nullptr));
}

}  // namespace Extensions_QXVPTM
