/*
 * Drives the profilers and the frame rate counter with a clock that moves when told, so the
 * expected milliseconds are exact. Sections are opened, split and closed in order, FinalizeFrame
 * ends the frame, and Dump then prints the tree as indented text.
 */
#include "debug/DebugToolsTest.h"
#include "debug/profiling/DebugFPSDisplay.h"
#include "debug/profiling/DebugProfilerBase.h"
#include "engine/base/Clock.h"

using namespace engine;
using namespace TavrinEngine;
using ProfilingTest = DebugToolsTest;

TEST_F(ProfilingTest, SectionsNestSplitAndAddUp) {
    DebugProfiler profiler(8);
    profiler.Reset();
    profiler.BeginSection("physics", "step1");
    profiler.SplitSection("step2");
    Clock::Advance(0.002);
    profiler.EndSection();
    for (int pass = 0; pass < 3; pass++) {
        profiler.BeginSection("ai");
        // A split counts only in a section begun with a step name, as physics was, so this name is
        // missing from the dump. Counters start over with each pass: three increments still print
        // brains:1.
        profiler.SplitSection("ignored");
        profiler.SetInt("rays", 4);
        profiler.Increment("brains");
        Clock::Advance(0.001);
        profiler.EndSection();
    }
    profiler.FinalizeFrame();
    EXPECT_EQ(
        profiler.Dump(),
        "root:5.00ms\n  physics:2.00ms\n    step1:0.00ms\n    step2:2.00ms\n  ai:3.00ms\n    rays:4\n    brains:1\n");
    profiler.IsShowAccumulated(false);
    EXPECT_THAT(profiler.Dump(), testing::HasSubstr("  ai:1.00ms"));
}

TEST_F(ProfilingTest, TheMainProfilerMeasuresOnlyWhileEnabledAndStartsAfreshEachFrame) {
    const auto profiler = MainProfiler::_pInstance();
    EXPECT_EQ(profiler->Owner()->Name(), "TavrinEngine.MainProfiler");
    profiler->BeginSection("unseen");
    EXPECT_EQ(profiler->Dump(), "");

    profiler->_pIsEnabled(true);
    Step();
    // A section still open when the next frame starts costs one warning and is dropped, which
    // leaves a bare root.
    profiler->BeginSection("left open");
    Step();
    EXPECT_EQ(TakeWarnings("Finalize error"), 1);
    EXPECT_EQ(profiler->Dump(), "root:0.00ms\n");
}

TEST_F(ProfilingTest, TheFrameRateIsTakenOverTheNominalPeriod) {
    FrameRateTracker tracker(-1);
    tracker.Reset();
    // 29 frames make 0.493 s and the 30th makes 0.51 s. The expected 60 is 30 / 0.5, the nominal
    // period; 30 / 0.51 would give 58.8.
    for (int frame = 0; frame < 30; frame++) {
        Clock::Advance(0.017);
        tracker.Update();
    }
    EXPECT_EQ(tracker._pCurrentFps(), 60);
    EXPECT_EQ(Add<DebugFPSDisplay>()->_pCurrentFpsString(), "0");
}
