/// Postpones work: by real time, by scaled time, by frames, or in a restartable routine.
#pragma once

#include "engine/scene/Component.h"

namespace Extensions {

/// A callback and the name under which it can be cancelled.
struct DInvokedFunction {
    std::string name;
    std::function<void()> call;
};

/// After that many real seconds. An inactive object is an error.
engine::RoutineHandle DoWithDelay(engine::Ref<engine::Component> target, float delay, std::function<void()> action);
/// An inactive object does nothing.
engine::RoutineHandle DoOnNextFrame(engine::Ref<engine::Component> target, std::function<void()> action);

// In seconds of scaled time.
void Invoke(engine::Ref<engine::Component> target, DInvokedFunction function, float time);
void InvokeRepeating(engine::Ref<engine::Component> target, DInvokedFunction function, float time, float repeatRate);
void InvokeRepeating(engine::Ref<engine::Component> target, DInvokedFunction function, float interval);
void CancelInvoke(engine::Ref<engine::Component> target, const DInvokedFunction& function);

// With a time or count of 0 these call the function before they return.
void Invoke_TimeScaleIndependent(engine::Ref<engine::Component> target, DInvokedFunction function, float time);
void Invoke_AfterFrames(engine::Ref<engine::Component> target, DInvokedFunction function, int frames);
engine::Routine _Invoke_TimeScaleIndependent(DInvokedFunction function, float time);
engine::Routine _Invoke_AfterFrames(DInvokedFunction function, int frames);

}  // namespace Extensions

namespace Extensions_QXVPTM {

/// Stops the routine in the slot, and puts the new one there.
engine::RoutineHandle StartCoroutine(engine::Ref<engine::Component> target, engine::Routine routine,
                                     engine::RoutineHandle& slot);
void StopCoroutine(engine::Ref<engine::Component> target, engine::RoutineHandle& slot);

}  // namespace Extensions_QXVPTM
