/*
 * Listeners append to one string, so a single comparison checks order, count and re-entry
 * together.
 */
#include <gtest/gtest.h>

#include "core/events/AutoEvent.h"
#include "core/events/JobCounter.h"

using namespace TavrinEngine;

namespace {

TEST(AutoEventTest, OneShotListenersComeLastAndMayQueueForTheNextEvent) {
    std::string calls;
    AutoEvent<char> event;
    event._pOnNextEvent().Add([&](char) {
        calls += '1';
        event._pOnNextEvent().Add([&](char) { calls += '2'; });
    });
    event._pOnEvent().Add([&](char letter) { calls += letter; });
    // Repeating listeners run first: 'a' is followed by 1, whose callback queues 2 for 'b', and
    // nothing is left queued for 'c'.
    for (const char letter : {'a', 'b', 'c'}) event.OnEvent(letter);
    EXPECT_EQ(calls, "a1b2c");
}

TEST(JobCounterTest, ReportsEachBatchOnceAlsoWhenAListenerBeginsTheNext) {
    std::string calls;
    JobCounter counter([&] { calls += "begin "; }, [&] { calls += "end "; });
    counter.EndJob();
    counter.BeginJob([&] {
        calls += "once ";
        counter.BeginJob();
    });
    counter.BeginJob();
    counter.EndJob();
    EXPECT_EQ(calls, "begin ");
    // The count reaches zero here; the one-shot callback runs before the end listener, so the job
    // it begins is reported before the first end.
    counter.EndJob();
    counter.EndJob();
    EXPECT_EQ(calls, "begin once begin end end ");
    EXPECT_FALSE(counter._pHasJobs());
}

}  // namespace
