/*
 * Plays a short game in a child process, ends it in one of five ways, then starts an engine in the
 * parent and reads back what the child saved. The child's exit code tells the parent whether the
 * quit request arrived, and the save store is what carries the values across. A separate test
 * covers a second signal that comes late.
 */
#include <csignal>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "flow/SafeTimer.h"
#include "savedata/store/SaveSlotFacade.h"
#include "savedata/values/SaveDataDictionary.h"
#include "support/GameTest.h"

using namespace engine;
using namespace TavrinEngine;
using namespace TavrinEngine::SaveData;

namespace {

enum class Ending { WindowClosed, Terminated, TerminatedTwice, TerminalClosed, KilledInBackground };

/// These reach the store only through the save on closing.
struct Progress {
    SaveDataList<int> scores{"scores", nullptr, TryParseInt};
    SaveDataDictionary<int, int> losses{"LeLo", "Stats", TryParseInt, TryParseInt};
    SafeTimer timer{"ride time", false, false};
};

const DateTime Moment(2026, 3, 5, 7, 8, 9);
const std::string Text = "two\nlines; gr\u00FC\u00DF";

}  // namespace

class RestartTest : public GameClassesTest, public testing::WithParamInterface<Ending> {
protected:
    /// Runs in a process of its own.
    [[noreturn]] void PlayAndEnd() {
        // Has to precede the signals raised below, whose default action would kill the process
        // before it could save.
        Application::QuitOnSignals();
        StartEngine();
        SaveDataFacade::SetBool("bool", true);
        SaveDataFacade::SetInt("int", -7);
        SaveDataFacade::SetLong("long", INT64_MIN);
        SaveDataFacade::SetULong("ulong", UINT64_MAX);
        SaveDataFacade::SetFloat("float", 1.0f / 3);
        SaveDataFacade::SetDouble("double", 1.0 / 3);
        SaveDataFacade::SetString("text", Text);
        SaveDataFacade::SetDateTime("moment", Moment);
        // Slot 0 gets 10 and slot 2 gets 12. Slot 2 stays current at the end, so the parent reads
        // 12 before it chooses a slot.
        for (const int slot : {0, 2}) {
            SaveSlotFacade::SetCurrentSlot(slot);
            SaveSlotFacade::SetInt("gold", 10 + slot);
        }
        Progress progress;
        progress.scores.Add(30);
        progress.losses.Set(5, 3);
        StepSeconds(2);
        progress.timer.Pause();

        // Apart from the last case, these only ask to quit, and the loop below waits for it. The
        // last exits at once, so only what the minimise event saved can survive.
        switch (GetParam()) {
            case Ending::WindowClosed: Application::Quit(); break;
            case Ending::Terminated: std::raise(SIGTERM); break;
            case Ending::TerminatedTwice:  // as `timeout` sends it, to the process and to its group
                std::raise(SIGTERM);
                std::raise(SIGTERM);
                break;
            case Ending::TerminalClosed: std::raise(SIGHUP); break;
            case Ending::KilledInBackground: Platform::HandleWindowEvent(WindowEvent::Minimise); std::_Exit(0);
        }
        const bool hasQuit = StepUntil(Application::IsQuitRequested);
        // Closes the engine by hand, as _Exit runs no destructors that could do it.
        StopEngine();
        std::_Exit(hasQuit ? 0 : 1);
    }
};

TEST_P(RestartTest, EverythingSavedIsThereInTheNextProcess) {
    // The child starts with no engine running and makes its own.
    StopEngine();
    ASSERT_EXIT(PlayAndEnd(), testing::ExitedWithCode(0), "");
    StartEngine();

    EXPECT_TRUE(SaveDataFacade::GetBool("bool", false));
    EXPECT_EQ(SaveDataFacade::GetInt("int", 0), -7);
    EXPECT_EQ(SaveDataFacade::GetLong("long", 0), INT64_MIN);
    EXPECT_EQ(SaveDataFacade::GetULong("ulong", 0), UINT64_MAX);
    // Compared exactly, so a store that rounded 1/3 to a few digits would fail.
    EXPECT_EQ(SaveDataFacade::GetFloat("float", 0), 1.0f / 3);
    EXPECT_EQ(SaveDataFacade::GetDouble("double", 0), 1.0 / 3);
    EXPECT_EQ(SaveDataFacade::GetString("text", ""), Text);
    EXPECT_EQ(SaveDataFacade::GetDateTime("moment", {}), Moment);

    EXPECT_EQ(SaveSlotFacade::GetInt("gold", 0), 12);
    SaveSlotFacade::SetCurrentSlot(0);
    EXPECT_EQ(SaveSlotFacade::GetInt("gold", 0), 10);

    Progress progress;
    EXPECT_TRUE(progress.scores.Contains(30));
    EXPECT_EQ(progress.losses.TryGetValue(5), 3);
    EXPECT_NEAR(progress.timer._pTimeSecs(), 2, 0.05);
    EXPECT_TRUE(progress.timer._pIsPaused());
}

INSTANTIATE_TEST_SUITE_P(Endings, RestartTest,
                         testing::Values(Ending::WindowClosed, Ending::Terminated, Ending::TerminatedTwice,
                                         Ending::TerminalClosed, Ending::KilledInBackground));

// The first signal must be survived to reach the second. Were that one caught too, the process
// would exit with 0 and fail the expectation.
TEST(QuitSignalTest, ASignalASecondAfterTheFirstEndsTheProcessAtOnce) {
    ASSERT_EXIT(
        {
            Application::QuitOnSignals();
            std::raise(SIGTERM);
            std::this_thread::sleep_for(std::chrono::milliseconds(1100));
            std::raise(SIGTERM);
            std::_Exit(0);
        },
        testing::KilledBySignal(SIGTERM), "");
}
