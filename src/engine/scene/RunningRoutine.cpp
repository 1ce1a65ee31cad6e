/*
 * Runs started coroutines and resumes them in the frame's passes. Each RunningRoutine holds a
 * stack of nested routines; a co_await either pushes another through Enter or records a wait
 * through Await, and Resume drives the innermost until something waits or the stack is empty. Stop
 * expires Refs at once, but the entry stays in the list until a Run clears it out.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/FrameClock.h"

namespace engine {
namespace {

double ClockFor(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Clock::RealSeconds() : Global<FrameClock>().time;
}

}  // namespace

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

Routine::Suspension Routine::promise_type::await_transform(Wait wait) {
    const bool isOver = wait.condition && wait.condition();
    if (!isOver) running->Await(std::move(wait));
    return {isOver, nullptr};
}

Routine::Suspension Routine::promise_type::await_transform(Routine nested) {
    return {false, running->Enter(std::move(nested))};
}

RunningRoutine::RunningRoutine(Routine routine, Ref<Component> owner) : _owner(owner) { Enter(std::move(routine)); }

std::exception_ptr* RunningRoutine::Enter(Routine nested) {
    nested._handle.promise().running = this;
    _stack.push_back(std::move(nested));
    return &_error;
}

void RunningRoutine::Await(Wait wait) {
    _wait = std::move(wait);
    _deadline = ClockFor(_wait.kind) + _wait.seconds;
    _waitFrame = Global<FrameClock>().frameCount;
    _waitPass = Global<RunningRoutines>().PassNumber();
    _isWaiting = true;
}

void RunningRoutine::Resume() {
    _isExecuting = true;
    _isWaiting = false;
    while (!_isWaiting && !_stack.empty() && !IsDestroyed()) {
        // Copied out, because resuming may push a nested routine and move the stack's elements.
        const Routine::Handle innermost = _stack.back()._handle;
        innermost.resume();
        if (!innermost.done()) continue;
        // The outer routine, resumed next, rethrows this where it awaited the nested one. What is
        // left after the loop goes to the owner's guard.
        _error = innermost.promise().error;
        _stack.pop_back();
    }
    _isExecuting = false;
    if (_error) Guarded(_owner, [this] { std::rethrow_exception(std::exchange(_error, nullptr)); });
    if (_stack.empty() || IsDestroyed()) Stop();
}

void RunningRoutine::Poll(Wait::Kind pass, uint64_t passNumber) {
    const bool hasOwnPass = _wait.kind == Wait::Kind::FixedStep || _wait.kind == Wait::Kind::EndOfFrame;
    // The pass number keeps a wait begun during this pass from ending in it.
    if (IsDestroyed() || _waitPass == passNumber || pass != (hasOwnPass ? _wait.kind : Wait::Kind::Frame)) return;
    try {
        if (hasOwnPass || IsWaitOver()) Resume();
    } catch (...) {  // from the condition
        Log::CurrentException(_owner);
        Stop();
    }
}

bool RunningRoutine::IsWaitOver() const {
    if (_wait.condition) return _wait.condition();
    // Seconds(0) begun in frame 7 is over from frame 8 at the earliest.
    return Global<FrameClock>().frameCount > _waitFrame && ClockFor(_wait.kind) + FrameClock::Tolerance >= _deadline;
}

void RunningRoutine::Stop() {
    ExpireRefs();
    // A coroutine cannot be destroyed while it runs, so a routine that stops itself only expires
    // here, and Resume calls Stop again once control is back.
    while (!_isExecuting && !_stack.empty()) {
        const Routine innermost = std::move(_stack.back());
        _stack.pop_back();
    }
}

RoutineHandle RunningRoutines::Start(Routine routine, Ref<Component> owner) {
    RunningRoutine* running = _routines.emplace_back(std::make_unique<RunningRoutine>(std::move(routine), owner)).get();
    // Made before Resume, since the routine may end in there.
    const RoutineHandle handle(running);
    running->Resume();
    return handle;
}

void RunningRoutines::StopAll(const Component* owner) {
    for (size_t i = 0; i < _routines.size(); ++i) {
        if (_routines[i]->Owner() == owner) _routines[i]->Stop();
    }
}

void RunningRoutines::Run(Wait::Kind pass) {
    ++_passNumber;
    // The count is fixed first, so routines started during the pass are not polled by it.
    for (size_t i = 0, count = _routines.size(); i < count; ++i) _routines[i]->Poll(pass, _passNumber);
    std::erase_if(_routines, [](const auto& routine) { return routine->IsDestroyed(); });
}

}  // namespace engine
