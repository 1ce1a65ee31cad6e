/*
 * Follows log messages through the buffer, the captured lines, the log file and the error popup.
 * The buffer and line tests use tiny limits to force old entries out. The file tests read the file
 * while the engine runs and after it stops. The popup tests pass messages straight to the
 * controller, which hashes them in jobs, counts repeats and shows one at a time, so they finish
 * the hashing before they look.
 */
#include <fstream>
#include <thread>

#include "debug/DebugToolsTest.h"
#include "debug/logs/DebugLogPopup.h"
#include "debug/logs/DebugLogSerializer.h"
#include "debug/logs/LogBuffer.h"
#include "debug/logs/LogData.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/InputField.h"
#include "engine/gui/input/EventDispatcher.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/KeyValueStore.h"
#include "services/app/HearthelBuildInfo.h"
#include "support/Intruder.h"

using namespace engine;
using namespace testing;
using namespace TavrinEngine::DebugTools;
using Controller = DebugLogPopupController;
using LogToolsTest = DebugToolsTest;
using LogFileTest = GameTest;

namespace {

// Binary line ends come through as they are on Linux, and a file that cannot be opened gives an
// empty string.
std::string ReadLogFile(const std::filesystem::path& folder) {
    std::ifstream file(folder / "MotivaLog.txt");
    return {std::istreambuf_iterator<char>(file), {}};
}

class LogPopupTest : public DebugPicturesTest {
protected:
    void SetUp() override {
        DebugPicturesTest::SetUp();
        HearthelBuildInfo::Initialize("DEBUG=True");
        Add<EventDispatcher>();
        Controller::InitPopup();
    }

    // The same name gives the same text and trace and so counts as a repeat; another name differs
    // in both.
    static void Report(const std::string& name, LogType type = LogType::Error) {
        Controller::OnLogMessageReceived(name, "Log::Error\nOnFrame (at " + name + ".cpp:12)\n", type);
    }

    // Results are collected on this thread, so it has to keep asking while the jobs run.
    static void FinishHashing() {
        for (; Controller::_pIsHashing(); std::this_thread::yield()) Controller::UpdateGetHashCodeJob();
    }

    static engine::Ref<SceneObject> Part(const char* name) {
        return DebugLogPopup::_pInstance()->Owner()->FindDescendant(name);
    }

    // Gives the text and count on display, such as "First x5", or an empty string while the popup
    // is hidden. Hashing is finished first, since a message cannot be shown before.
    static std::string Shown() {
        FinishHashing();
        if (!DebugLogPopup::_pInstance()->_pIsShowing()) return "";
        return Part("Condition")->GetComponent<Text>()->GetText() + " x" +
               Part("Count")->GetComponent<Text>()->GetText();
    }

    // The first step lets the popup settle before the button's place is read; the later ones carry
    // the tap through.
    void Tap(const char* button) {
        Step();
        Input::InjectTap(Part(button)->GetComponent<RectTransform>()->ScreenRect().Center());
        Step(3);
    }
};

}  // namespace

TEST_F(LogToolsTest, TheBufferDropsItsOldestEntriesAndRefusesWhatCannotFit) {
    LogBuffer buffer(LogBuffer::EBufferSize::TEST, false);
    buffer.Log("0123456789");
    buffer.LogWarning("MMMMMMMMMM");
    buffer.LogError("across ±±±");
    // Two messages of ten characters fit and a third does not, so the oldest is dropped.
    EXPECT_EQ(buffer._pDropCount(), 1);
    // 28 characters is the longest message that fits. One of 29 is refused before anything is
    // removed, so both stored entries survive.
    buffer.Log(std::string(29, 'x'));
    EXPECT_EQ(TakeErrors("[LogBuffer] message too long"), 1);
    EXPECT_EQ(buffer.ToString(), "WARN: MMMMMMMMMM\nERROR: across ±±±\n");

    buffer.DumpToMotivaLog("> ", false);
    EXPECT_EQ(TakeWarnings("> MMM") + TakeErrors("> across"), 2);
    // This one fits, but needs the whole buffer and pushes out both entries.
    buffer.Log(std::string(28, 'x'));
    EXPECT_EQ(buffer.ToString(), std::string(28, 'x') + "\n");

    LogBuffer stamped(LogBuffer::EBufferSize::_128K, true);
    stamped.Log(std::string(70000, 'y'));  // needs both characters of the length
    stamped.Log("abc");
    // Cuts off most of the long entry to keep the match short, leaving its end and the stamped
    // line after it.
    EXPECT_THAT(stamped.ToString().substr(69990), MatchesRegex("y+\n@[-0-9.E]+: abc\n"));
}

TEST_F(LogToolsTest, CapturedLinesRecycleTheOldest) {
    // Two lines are kept, and the short form of a message has five characters.
    LogData data(2, 5);
    std::vector<std::string> removed;
    data._pOnLineRemoved().Add([&](const LogData::ILine& line) { removed.push_back(line._pFullMessage()); });
    data._pLineFilter([](const std::string& message, const std::string&, LogType) { return message != "noise"; });
    // The filter refuses "noise" before it takes a place, so "one" is pushed out by the fourth
    // message and not the third.
    for (const char* message : {"one", "two", "noise", "0123456789"}) data.OnLog(message, "", LogType::Info);
    EXPECT_THAT(removed, ElementsAre("one"));
    EXPECT_EQ(data._pLastLine()->_pPartMessage(), "01234");
    // Reset reports the lines it clears as removed too, with their full text.
    data.Reset();
    EXPECT_THAT(removed, ElementsAre("one", "two", "0123456789"));

    // With room for no lines, logging must neither fail nor leave a last line.
    LogData none(0, 5);
    none.OnLog("lost", "", LogType::Info);
    EXPECT_EQ(none._pLastLine(), nullptr);
}

TEST_F(LogFileTest, ARunOfTheGameWritesIt) {
    StepSeconds(1);
    Scenes::Load("Empty");
    Log::Write(LogType::Exception, "Boom", nullptr, {"File.cpp", 7, "Work"});
    TakeErrors("Boom");
    // The engine is still running, so the text can be here just because the exception flushed the
    // file.
    EXPECT_THAT(ReadLogFile(DataFolder()),
                EndsWith("Boom\r\nWork (at File.cpp:7)\r\n\r\nException detected! Flushing log file!\r\n\r\n"));
    StopEngine();
    EXPECT_THAT(ReadLogFile(DataFolder()), EndsWith("\r\n\r\nExternal Message Handler destroyed [OnAppQuit]\r\n\r\n"));
    StartEngine();
    // A new start begins the file afresh.
    EXPECT_THAT(ReadLogFile(DataFolder()), Not(HasSubstr("Boom")));
}

TEST_F(LogFileTest, ItSaysWhatTheLastSaveLost) {
    StepSeconds(1);
    Intruder other(DataFolder() / "store.db");
    // Holds the store's write lock, so the save at shutdown fails. Its error must still reach the
    // file, ahead of the closing line, so the log has to close after the store.
    other.BeginWriting();
    KeyValueStore::SetInt("unsaved", 1);
    StopEngine();
    EXPECT_EQ(TakeErrors("is lost"), 1);
    EXPECT_THAT(ReadLogFile(DataFolder()), AllOf(HasSubstr("Cannot save to"), HasSubstr(" is lost.\r\n"),
                                                 EndsWith("External Message Handler destroyed [OnAppQuit]\r\n\r\n")));
}

TEST_F(LogToolsTest, ALogFileThatCannotBeWrittenCostsOneMessage) {
    const auto file = DataFolder() / "MotivaLog.txt";
    // The first target opens but refuses the data, the second cannot be opened at all. Removing
    // the file in the next round removes the link and not its target.
    for (const char* target : {"/dev/full", "/no/such/folder/log"}) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink(target, file);
        const auto serializer = Add<DebugLogSerializer>();
        // Three lines in three frames and the closing of the file may warn once between them.
        for (int i = 0; i < 3; i++, Step()) Log::Info("line");
        DestroyNow(serializer);
        EXPECT_EQ(TakeWarnings("Cannot write the log file"), 1) << target;
    }
}

TEST_F(LogPopupTest, RepeatsAreCountedAndTheRestWaitTheirTurn) {
    // Fixes the hash of a known text, so a change to the algorithm shows up.
    EXPECT_EQ(Controller::GetHashCodeJob("abc").Execute(), -34757373);
    Report("plain", LogType::Info);
    for (int i = 0; i < 5; i++) Report("First", LogType::Warning);
    for (const char* name : {"Second", "Third", "Third"}) Report(name);
    // The info message does not show. First collects its five repeats while Second and Third wait
    // behind it.
    EXPECT_EQ(Shown(), "First x5");
    EXPECT_TRUE(Part("Warning")->IsActive() && !Part("Error")->IsActive());

    Step();
    Keep("popup");
    Tap("Copy");
    Keep("popup-copy");
    EXPECT_THAT(Part("CopyField")->GetComponent<InputField>()->GetText(), StartsWith("First\n\nLog::"));
    Tap("Close");
    Tap("Silence");
    // First is silenced now, so this report is dropped and Second comes up.
    Report("First");
    EXPECT_EQ(Shown(), "Second x1");
    Tap("Ok");
    EXPECT_EQ(Shown(), "Third x2");
    Tap("Ok");
    EXPECT_EQ(Shown(), "");
}

TEST_F(LogPopupTest, SilencingAllAlsoDropsWhatIsStillBeingHashed) {
    // The three messages are caught at different stages: on display, waiting in line, and not yet
    // hashed when the button is tapped.
    Report("Shown");
    Report("Waiting");
    FinishHashing();
    Report("Hashing");
    Tap("SilenceAll");
    EXPECT_EQ(Shown(), "");
}

TEST_F(LogPopupTest, ItsPageSwitchesItOff) {
    AddMenu();
    Controller::CreateDebugMenu();
    // ENABLED switches the popup off and changes its own label, and TEST then logs an error that
    // the popup must not show.
    EXPECT_THAT(ButtonTexts(Press({"CORE TECH", "DEBUG LOG POPUP", "ENABLED", "TEST"})), testing::Contains("DISABLED"));
    EXPECT_EQ(TakeErrors("TEST"), 1);
    Report("Unheard");
    EXPECT_EQ(Shown(), "");
}
