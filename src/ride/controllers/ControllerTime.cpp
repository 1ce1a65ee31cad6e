/*
 * Scales game time and the physics step together, then puts both back on request, when a time
 * limit runs out or when the component is destroyed. The normal step is read in OnStart, and each
 * later change is worked out from it, so slowing has to wait until then.
 */
#include "ride/controllers/ControllerTime.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

struct SlowMotionStatics {
    Ref<ControllerTime> _instance;
    Event<> _onTimeSlowed;
    Event<> _onTimeResumed;
};

}  // namespace

Ref<ControllerTime> ControllerTime::_pInstance() { return Global<SlowMotionStatics>()._instance; }
Event<>& ControllerTime::_OnTimeSlowed() { return Global<SlowMotionStatics>()._onTimeSlowed; }
Event<>& ControllerTime::_OnTimeResumed() { return Global<SlowMotionStatics>()._onTimeResumed; }

void ControllerTime::OnWake() {
    if (_pInstance()) return Destroy(Owner());
    Global<SlowMotionStatics>()._instance = this;
}

void ControllerTime::OnStart() { _fixedDeltaTime = Time::FixedStep(); }

void ControllerTime::OnFrame() {
    if (_slowTimeLength <= 0) return;
    // Unscaled time keeps the limit running even at a scale of 0.
    _slowTimeCurrent += Time::UnscaledDelta();
    if (_slowTimeCurrent > _slowTimeLength) StopSlowingTime();
}

// The next scene would take the shortened step for its normal one.
void ControllerTime::OnDestroy() {
    if (_slowedTime) ResetTime();
}

void ControllerTime::SlowTime(float scale) {
    _slowedTime = true;
    Time::SetScale(scale);
    // A step of 0.02 at scale 0.5 becomes 0.01, which keeps the rate of steps in real time. Scale
    // 0 leaves the step as it was, since it would otherwise become zero.
    if (scale > 0) Time::SetFixedStep(_fixedDeltaTime * scale);
    _OnTimeSlowed()();
}

void ControllerTime::SlowTime(float scale, float length) {
    Log::Info("Slow Time");
    SlowTime(scale);
    _slowTimeLength = length;
    _slowTimeCurrent = 0;
}

void ControllerTime::ResetTime() {
    Time::SetScale(STANDARD_TIME_SCALE);
    Time::SetFixedStep(_fixedDeltaTime);
    _slowedTime = false;
    _OnTimeResumed()();
}

void ControllerTime::StopSlowingTime() {
    // Cleared before the resume event, so a listener that starts a new timed slowdown keeps its
    // limit.
    _slowTimeLength = _slowTimeCurrent = 0;
    ResetTime();
}
