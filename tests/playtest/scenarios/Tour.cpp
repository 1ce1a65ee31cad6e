#include <set>

#include "core/json/JsonData.h"
#include "engine/base/Text.h"
#include "flow/FlowFacade.h"
#include "playtest/Driver.h"
#include "playtest/Pupil.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/SetUp.h"
#include "playtest/ShownReferee.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

/// Its link is followed only in a young child's game, which the age gate never begins: it counts any age as at least
/// fifteen.
constexpr const char* ScreensWithoutAButton[] = {"Screen_UpgradeToAdvanced"};

/// Presses a button of the garage, and looks at where it leads.
void Enter(Driver& driver, const std::string& button, const std::string& screen) {
    TapWidget(driver, button);
    LookAt(driver, screen);
}

void Leave(Driver& driver, const std::string& button = "Header/Back") {
    TapWidget(driver, button);
    AwaitScreen(driver, "Screen_Start");
}

void VisitTheGarage(Driver& driver) {
    LookAt(driver, "Screen_Start");
    Enter(driver, "Slot3", "Screen_SlotLocked");
    Leave(driver, "Close");

    Enter(driver, "Bags", "Screen_BlindBag");
    TapWidget(driver, "Buy");
    LookAt(driver, "Screen_BlindBag");
    TapWidget(driver, "Open");
    driver.Wait(1.5);
    LookAt(driver, "Screen_BlindBag");
    Enter(driver, "Slot4", "Screen_Upgrade");
    TapWidget(driver, "Equip");
    LookAt(driver, "Screen_Upgrade");
    TapWidget(driver, "Header/Back");
    Leave(driver);

    Enter(driver, "Missions", "Screen_Missions");
    Enter(driver, "Swap", "Screen_Missions");
    Leave(driver);
    Enter(driver, "Achievements", "Screen_Achievements");
    Leave(driver);
    Enter(driver, "Leaderboard", "Screen_Leaderboard");
    Leave(driver);
    Enter(driver, "Settings", "ScreenNeonSettings");
    Enter(driver, "Credits", "Screen_Credits");
    TapWidget(driver, "Header/Back");
    Leave(driver);

    // Back in the garage asks before the game quits.
    driver.Press(Key::Escape);
    LookAt(driver, "Screen_QuitGame");
    Leave(driver, "No");
}

void VisitARide(Driver& driver) {
    Enter(driver, "Ride", "Screen_HUD");
    Enter(driver, "Pause", "Screen_Pause");
    TapWidget(driver, "Continue");
    driver.WaitUntil(
        "the end of the ride", [] { return IsShowing("Screen_Results"); }, 600);
    driver.Wait(8);
    LookAt(driver, "Screen_Results");
    TapWidget(driver, "Next");
    Enter(driver, "Retry", "Screen_LoadingToGame");
    TapWidget(driver, "Pause");
    Leave(driver, "Quit");
}

/// The screens that the flow chart's locations show.
std::set<std::string> ChartedScreens() {
    std::set<std::string> screens;
    for (const auto& [name, location] : Facades<FlowFacade>::Instance()->Chart()->_pJson()->Members()) {
        if (location && location->IsObject() && location->ContainsKey("screen")) {
            screens.insert(location->Get("screen")->AsString());
        }
    }
    return screens;
}

/// Every screen that a location shows is seen, save those whose links no button of this game follows.
void ExpectEveryChartedScreen(Driver& driver) {
    const std::set<std::string>& seen = driver.Results().screens;
    std::vector<std::string> missed, uncharted;
    for (const std::string& screen : ChartedScreens()) {
        if (!seen.contains(screen) && !std::ranges::count(ScreensWithoutAButton, screen)) missed.push_back(screen);
    }
    Expect(missed.empty(), "the tour to see " + Join(missed, ", "));
    for (const auto screen : Facades<ScreenFacade>::Instance()->RegisteredScreens()) {
        if (screen && !seen.contains(screen->_pScreenName())) uncharted.push_back(screen->_pScreenName());
    }
    fmt::print("Not seen, as no button leads to them: {}\n", Join(uncharted, ", "));
}

/// Ends the tour once the screen asked for is up.
struct Arrived {};

void StopAt(Driver& driver, const std::string& screen) {
    // Once its opening animations have played.
    driver.Watch([&driver, screen, since = -1.0]() mutable {
        if (since < 0 && IsShowing(screen)) since = driver.GameSeconds();
        if (since < 0 || driver.GameSeconds() - since < 0.6) return;
        driver.Shot(screen);
        throw Arrived();
    });
}

void Tour(Driver& driver) {
    Pupil pupil(driver, Pupil::Device::Phone);
    pupil.Launch();
    if (!driver.Options().screen.empty()) StopAt(driver, driver.Options().screen);
    pupil.Enrol();
    AwaitScreen(driver, "Screen_HUD");

    Pupil regular(driver, Pupil::Device::Desktop);
    regular.Launch([] {
        SetUp::PastTheTutorial();
        SetUp::FullWallet(5000);
    });
    if (!driver.Options().screen.empty()) StopAt(driver, driver.Options().screen);
    VisitTheGarage(driver);
    VisitARide(driver);
}

}  // namespace

void PlayTour(Driver& driver) {
    try {
        Tour(driver);
    } catch (const Arrived&) {
        return;
    }
    Expect(driver.Options().screen.empty(), "the tour to come to " + driver.Options().screen);
    ExpectEveryChartedScreen(driver);
    ExpectEveryScreenChecked();
}
