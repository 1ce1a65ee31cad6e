/*
 * Checks how the platform layer answers to the world outside the game: pausing and quitting,
 * turning the screen, opening links, vibrating and naming the system's language. Window events are
 * injected and handled at the next step, and their effects are read from a component's notices,
 * from listeners or from the engine's state. Timed effects are sampled by counting steps.
 */
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Vibrator.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using PlatformTest = EngineTest;

// Keeps every pause notice in order, so that a repeated one is seen as well.
struct PauseWitness : Component {
    void OnAppPause(bool isPaused) override { notices.push_back(isPaused); }

    std::vector<bool> notices;
};

TEST_F(PlatformTest, MinimisingPausesOnceAndClosingAsksToQuit) {
    const auto witness = Add<PauseWitness>();
    // All four events are handled in one step, and only a change gives a notice. The first Restore
    // finds the game running and the second Minimise finds it paused already, which leaves true
    // and then false.
    for (const auto event :
         {WindowEvent::Restore, WindowEvent::Minimise, WindowEvent::Minimise, WindowEvent::Restore}) {
        Input::Inject(event);
    }
    Step();
    EXPECT_THAT(witness->notices, ElementsAre(true, false));
    EXPECT_FALSE(Application::IsQuitRequested());

    Input::Inject(WindowEvent::Minimise);
    Step();
    Input::Inject(WindowEvent::Close);
    Display::WaitForNextFrame();  // must not sleep through the close
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(PlatformTest, LockingToPortraitTurnsTheScreenAndAnnouncesItOnce) {
    int resizes = 0;
    Screen::OnResized().Add([&] { ++resizes; });
    Screen::SetOrientation(ScreenOrientation::Portrait);
    // Further steps than the turn needs would show a second announcement.
    Step(3);
    EXPECT_EQ(Screen::Size(), Vector2(720, 1280));
    EXPECT_EQ(Screen::HeldOrientation(), DeviceOrientation::Portrait);
    EXPECT_EQ(resizes, 1);
}

TEST_F(PlatformTest, OnlyWebAndMailLinksAreOpened) {
    std::vector<std::string> opened;
    Application::OnOpenUrl().Add([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"file:///bin/sh", "--version", "https://example.com/"}) Application::OpenUrl(url);
    EXPECT_THAT(opened, ElementsAre("https://example.com/"));
    // One warning for each refused text. The count without a filter then shows that no other
    // warning is left.
    EXPECT_EQ(TakeWarnings("Refusing"), 2);
    EXPECT_EQ(TakeWarnings(), 0);  // a link that no desktop could open is no failure
}

TEST_F(PlatformTest, AVibrationFollowsItsWaveform) {
    // A vibration has durations in milliseconds, their amplitudes and the entry to repeat from.
    // Without amplitudes the durations alternate between off and full, so {100, 100} gives 0 and
    // then 255. Repeating from entry 1 plays 10, 20, 30 and goes on with 20.
    const std::pair<Vibration, std::vector<int>> cases[] = {
        {{{0, 100, 100}, {0, 40, 255}}, {40, 255, 0, 0}},
        {{{100, 100}, {}}, {0, 255, 0, 0}},
        {{{100, 100, 100}, {10, 20, 30}, 1}, {10, 20, 30, 20}},
    };
    for (const auto& [vibration, everyTenthOfASecond] : cases) {
        Vibrator::Play(vibration);
        // Six steps make a tenth of a second, so three steps put each sample in the middle of its
        // tenth, away from the moments of change.
        Step(3);
        for (const int amplitude : everyTenthOfASecond) {
            EXPECT_EQ(Vibrator::Amplitude(), amplitude);
            Step(6);
        }
    }
    Vibrator::Cancel();
    EXPECT_EQ(Vibrator::Amplitude(), 0);
    // Two durations with one amplitude do not fit together.
    EXPECT_THROW(Vibrator::Play({{10, 10}, {255}}), std::invalid_argument);
}

TEST(DeviceInfo, LocalesMapToLanguages) {
    EXPECT_EQ(LanguageOfLocale("pt", "BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageOfLocale("vi", ""), SystemLanguage::Vietnamese);
    // For Chinese the country decides which script is meant.
    EXPECT_EQ(LanguageOfLocale("zh", "TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("sw", "KE"), SystemLanguage::Unknown);
}

}  // namespace
