/*
 * Implements what a component can ask of the engine: being switched on and off, running routines
 * and calling methods later. The work is handed to Lifecycle, RunningRoutines and DelayedCalls,
 * with the component passed along as the owner by which its routines and calls are later found and
 * stopped.
 */
#include "engine/scene/Component.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
}

std::string Component::ToString() const {
    return fmt::format("{} ({})", _sceneObject ? _sceneObject->Name() : "", ClassName());
}

void Component::SetEnabled(bool isEnabled) {
    // The new value is stored even when no refresh follows; before waking, that is all that
    // happens.
    if (isEnabled != std::exchange(_isComponentEnabled, isEnabled) && _hasComponentWoken) Lifecycle::Refresh(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isComponentDying) return {};
    if (!_sceneObject->IsActiveInHierarchy()) {
        Log::Error("A routine cannot start on the inactive " + ToString(), this);
        return {};
    }
    // Set before Start, which already runs the routine to its first wait: a StopAllRoutines called
    // in there must find it true.
    _hasStartedRoutines = true;
    return Global<RunningRoutines>().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    // Clearing the flag spares components without routines the search, and a repeated call does
    // nothing.
    if (std::exchange(_hasStartedRoutines, false)) Global<RunningRoutines>().StopAll(this);
}

void Component::Invoke(std::string name, float delay, float interval) {
    // Looked up now, so a wrong name is logged at the request and not when the delay ends.
    const MethodInfo* method = Class() ? Class()->FindMethod(name) : nullptr;
    if (!method) return Log::Error(fmt::format("{} describes no method \"{}\" to invoke", ToString(), name), this);
    Invoke(
        std::move(name), [this, method] { Value::OfObject(this).Call(*method); }, delay, interval);
}

void Component::Invoke(std::string name, std::function<void()> action, float delay, float interval) {
    Global<DelayedCalls>().Add(this, std::move(name), std::move(action), delay, interval);
}

void Component::CancelInvoke(std::string_view name) { Global<DelayedCalls>().Cancel(this, name); }

// Reached only where a subclass does not override the step. Each sets its own bit and keeps the
// others.
void Component::OnFixedStep() { _unusedStepBits |= Scheduler::BitOf(Scheduler::Step::Fixed); }
void Component::OnFrame() { _unusedStepBits |= Scheduler::BitOf(Scheduler::Step::Frame); }
void Component::OnLateFrame() { _unusedStepBits |= Scheduler::BitOf(Scheduler::Step::Late); }

}  // namespace engine
