/*
 * Runs one timed event through adding time, a restart and its end. The controller keeps the
 * countdown in the store under the event's id, and a finished event waits until a callback is
 * registered.
 */
#include "engine/base/Clock.h"
#include "progression/timers/TimedEventController.h"
#include "savedata/store/SaveDataFacade.h"
#include "support/GameTest.h"

using namespace engine;
using Timers = TavrinEngine::TimedEventController;

namespace {

struct Offer : TavrinEngine::ITimedEvent {
    std::string _pTimedEventId() const override { return "offer"; }
    void StartTimedEvent(const ITimedEvent& e, double duration) override { Timers::StartEvent(e, duration); }
    void RegisterTimedEvent(const ITimedEvent& e, std::function<void()> end) override {
        Timers::RegisterTimedEvent(e, end);
    }
    void UnRegisterTimedEvent(const ITimedEvent& e) override { Timers::UnRegisterTimedEvent(e); }
};

using TimedEventsTest = GameClassesTest;

TEST_F(TimedEventsTest, ACountdownSurvivesARestartAndEndsOnceItHasACallback) {
    Offer offer;
    Timers::AddToEventTime(offer, 7200);
    // The event is already running, so this start is ignored. 7200 and 5.7 make 7205.7 seconds,
    // shown without the empty minutes and the fraction.
    Timers::StartEvent(offer, 1);
    Timers::AddToEventTime(offer, 5.7);
    EXPECT_EQ(Timers::GetRemainingTimeFormatted(offer), "2h 5s");
    // 86430 seconds are a day and 30 seconds; next to a day, the seconds are left out.
    EXPECT_EQ(Timers::TimeSpanFormattedString(TimeSpan::FromSeconds(86430)), "1d");
    Step(2);

    Restart();
    Timers::EnsureInstance();
    // Longer than the time left, so the countdown is overdue while it still counts as active.
    Clock::Advance(8000);
    Step();
    EXPECT_TRUE(Timers::IsEventActive(offer));
    int ends = 0;
    Timers::RegisterTimedEvent(offer, [&] { ++ends; });
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Timers::GetRemainingTimeFormatted(offer), "0s");
}

}  // namespace
