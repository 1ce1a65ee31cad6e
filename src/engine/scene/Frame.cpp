/*
 * Runs a frame as one fixed sequence in which component steps, waiting routines and delayed calls
 * alternate with the events of FramePhase. Modules subscribe through On, and Run raises each event
 * at its place, so the order of lines in Run is the contract between them.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/DelayedCalls.h"
#include "engine/scene/FrameClock.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Scheduler.h"

namespace engine::Frame {
namespace {

// Count comes last in FramePhase, so it sizes the array.
struct Phases {
    std::array<Event<>, static_cast<size_t>(FramePhase::Count)> events;
};

void Raise(FramePhase phase) { Guarded(nullptr, On(phase)); }

}  // namespace

Event<>& On(FramePhase phase) { return Global<Phases>().events[static_cast<size_t>(phase)]; }

void Run(double seconds) {
    FrameClock& clock = Global<FrameClock>();
    Scheduler& scheduler = Global<Scheduler>();
    RunningRoutines& routines = Global<RunningRoutines>();

    Clock::Advance(seconds);
    clock.BeginFrame(seconds);
    Raise(FramePhase::Input);
    Raise(FramePhase::Dispatch);
    scheduler.RunStarts();

    Raise(FramePhase::BeforeFixedSteps);
    // May run no step or several, depending on the time gathered.
    while (clock.BeginFixedStep()) {
        scheduler.Run(Scheduler::Step::Fixed);
        Raise(FramePhase::Physics);
        routines.Run(Wait::Kind::FixedStep);
    }
    Raise(FramePhase::AfterFixedSteps);

    scheduler.Run(Scheduler::Step::Frame);
    routines.Run(Wait::Kind::Frame);
    // Before Animate and the late step, which thus see what these calls changed.
    Global<DelayedCalls>().RunDue();
    Raise(FramePhase::Animate);
    scheduler.Run(Scheduler::Step::Late);

    Raise(FramePhase::Present);
    Raise(FramePhase::Draw);
    routines.Run(Wait::Kind::EndOfFrame);
    // After the end-of-frame routines, which can still use objects due for destruction.
    Global<Lifecycle>().EndFrame();
    Raise(FramePhase::End);
}

}  // namespace engine::Frame
