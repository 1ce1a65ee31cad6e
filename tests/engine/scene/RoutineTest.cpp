/*
 * Checks when coroutines started on a Probe resume, nest and end, and when delayed calls fire.
 * Small routines bump a counter or run a callback around their waits; each test steps frames by
 * hand and compares the counters.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Time.h"

using namespace engine;
using namespace probe;

namespace {

Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

// Runs one callback at once and the other a frame later. A test ends the routine from within the
// second, so resuming once more is a failure.
Routine Run(std::function<void()> first, std::function<void()> second) {
    first();
    co_await NextFrame();
    second();
    co_await NextFrame();
    ADD_FAILURE() << "resumed after it should have ended";
}

// Counts 1 at once, 2 when the nested routine returns, and once more when someone else has raised
// the count to 10.
Routine Outer(int* count) {
    ++*count;
    co_await CountAfter(Seconds(0), count);
    co_await Until([count] { return *count >= 10; });
    ++*count;
}

Routine Nest(Routine inner) { co_await std::move(inner); }

}  // namespace

TEST_F(SceneTest, EachWaitFollowsItsOwnClock) {
    const Ref<Probe> host = Add<Probe>();
    int scaled = 0, real = 0, endOfFrame = 0, fixed = 0;
    host->StartRoutine(CountAfter(Seconds(0.5f), &scaled));
    host->StartRoutine(CountAfter(RealSeconds(0.5f), &real));
    host->StartRoutine(CountAfter(EndOfFrame(), &endOfFrame));
    host->StartRoutine(CountAfter(NextFixedStep(), &fixed));
    // The routines must go on although their component is disabled.
    host->SetEnabled(false);

    Time::SetScale(0);
    // The counts fit steps of 1/60 s, where 0.5 s is 30 steps: 29 are too few, and the next two
    // complete the real wait alone, as scaled time stands still.
    Step(29);
    EXPECT_EQ(std::tuple(scaled, real, endOfFrame, fixed), std::tuple(0, 0, 1, 0));
    Step(2);
    Time::SetScale(1);
    Step(29);
    EXPECT_EQ(std::tuple(scaled, real, endOfFrame, fixed), std::tuple(0, 1, 1, 1));
    Step();
    EXPECT_EQ(scaled, 1);
}

TEST_F(SceneTest, RoutinesStartAtOnceAndNest) {
    int count = 0;
    const RoutineHandle handle = Add<Probe>()->StartRoutine(Outer(&count));
    EXPECT_EQ(count, 1);
    Step(5);
    EXPECT_EQ(count, 2);
    count = 10;
    Step();
    EXPECT_EQ(count, 11);
    EXPECT_FALSE(handle.IsRunning());
    handle.Stop();
}

TEST_F(SceneTest, ARoutineMayEndItselfInAnyWay) {
    const std::function<void(Ref<Probe>)> endings[] = {
        [](Ref<Probe> host) { DestroyNow(host->Owner()); },
        [](Ref<Probe> host) { DestroyNow(host); },
        [](Ref<Probe> host) { host->StopAllRoutines(); },
        [](Ref<Probe> host) { host->Owner()->SetActive(false), host->Owner()->SetActive(true); },
        [](Ref<Probe> host) { host->other->speed = 1; },
    };
    for (const auto& end : endings) {
        const Ref<Probe> host = Add<Probe>();
        // The leading :: is needed, since inside a test a plain Run would find the member of
        // testing::Test.
        const RoutineHandle handle = host->StartRoutine(Nest(::Run([] {}, [&] { end(host); })));
        Step(3);
        EXPECT_FALSE(handle.IsRunning());
    }
    // Of the five endings the last alone reads through a Ref that was never set, hence one error.
    EXPECT_EQ(TakeErrors("null Ref"), 1);
}

TEST_F(SceneTest, DelayedCallsRepeatCancelAndDieWithTheirOwner) {
    const Ref<Probe> host = Add<Probe>();
    int ticks = 0;
    host->speed = 5;
    host->Invoke("SetSpeed", 0.25f);
    host->Invoke(
        "tick", [&] { ++ticks; }, 0.5f, 0.25f);
    host->Invoke(
        "never", [] { ADD_FAILURE(); }, 0.1f);
    host->CancelInvoke("never");
    StepSeconds(1);
    // Called by name without an argument, SetSpeed got 0, which replaced the 5.
    EXPECT_EQ(host->speed, 0);
    // Due at 0.5, 0.75 and 1 s.
    EXPECT_EQ(ticks, 3);

    Destroy(host);
    StepSeconds(1);
    EXPECT_EQ(ticks, 3);
}
