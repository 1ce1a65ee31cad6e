/*
 * Walks through the game's screens at the window size given by the test parameter and calls Look
 * at each stop. Tour starts with the age gate and the tutorial lessons, goes on through the garage
 * and its screens to a ride and its results, and ends with the registered screens it can show
 * directly. Visit is a Push followed by a Stop. The order matters, as each button must be on the
 * screen that the steps before it left open.
 */
#include "screens/ScreenTour.h"

#include "core/defines/GlobalDefines.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/platform/Display.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void PrintTo(const Size& size, std::ostream* out) { *out << size.width << "x" << size.height; }

// Names the test case after its size, such as 1280x720. GoogleTest accepts just letters, digits
// and underscores in such a name.
std::string TourSizeName(const testing::TestParamInfo<Size>& info) {
    return fmt::format("{}x{}", info.param.width, info.param.height);
}

// Called after a launch, with one frame stepped so that the screens can take up the new size.
void ScreenTour::Resize() {
    Display::Resize(GetParam().width, GetParam().height);
    Step();
}

void ScreenTour::Stop(const std::string& stop, float seconds) {
    StepSeconds(seconds);
    std::string screens;
    for (const auto screen : Facades<ScreenFacade>::Instance()->GetCurrentlyActiveScreens())
        screens += " " + screen->_pScreenName();
    // A failure inside Look then names the stop and the screens that were active at it.
    SCOPED_TRACE(stop + " with" + screens);
    Look(stop);
}

void ScreenTour::Visit(const std::string& button, const std::string& stop) {
    Push(button);
    Stop(stop);
}

void ScreenTour::Push(const std::string& button) {
    Step();
    const std::optional<Vector2> point = Widgets::TapPoint(Widget(button));
    // Throwing ends the whole tour, where an ASSERT would leave just this function and let the
    // tour go on from the wrong screen.
    if (!point) throw std::runtime_error(button + " cannot be pressed");
    Input::InjectTap(*point);
    Step(3);
}

void ScreenTour::Tour() {
    Launch({});
    Resize();
    Stop("age gate");

    // The lessons of the tutorial that stop the ride by themselves to show their hints.
    using enum eStateFtue;
    for (const eStateFtue lesson : {START, AI_TEACH, SPECIAL_TEACH}) {
        Launch({{"UserAge", 21}, {"NEWV", 1}, {"FTUE", static_cast<int>(lesson)}});
        Resize();
        ASSERT_TRUE(Reaches("Game"));
        if (lesson == START) {
            Stop("the steering lesson", 2.5f);
        } else {
            // The lesson halts the ride by setting the time scale to 0, which is the sign that its
            // hint is due.
            ASSERT_TRUE(StepUntil([] { return Time::Scale() == 0; }, 40));
            Stop(std::string("the lesson after ") + ToText(lesson), 0.5f);
        }
    }

    OpenGarage(5000);
    Resize();
    Stop("garage");
    Visit("Slot3", "a locked slot");
    Push("Close");
    Visit("Bags", "bags");
    Visit("Buy", "a bought bag");
    ExperienceManager::_pInstance()->AwardABlindBag();
    Push("Open");
    Stop("an opened bag", 2.5f);
    Visit("Slot4", "cards");
    Press(Key::Escape);
    Press(Key::Escape);
    // Half the progress gives the swap something to lose, so the game asks first.
    MissionManager::_pInstance()->_activeMissions.front()->_pProgress(0.5f);
    Visit("Missions", "missions");
    Visit("Swap", "the question before a swap throws progress away");
    ASSERT_TRUE(IsVisible("SwapQuestion"));
    Press(Key::Escape);
    Press(Key::Escape);
    // Rows in each of their looks: a reward waiting, a reward collected, a goal under way.
    AchievementsFacade::_pInstance()->_data->RegisterPlayerDamage(12000);
    // Gives the achievements time to take in the damage before the first reward of the chain is
    // collected.
    StepSeconds(0.5f);
    Resources::Load<AchievementsChain>("achievements/Damage")->_achievements[0]->GetReward();
    Visit("Achievements", "achievements");
    Press(Key::Escape);
    Visit("Leaderboard", "leaderboard");
    Press(Key::Escape);
    Visit("Settings", "settings");
    Visit("Credits", "credits");
    Press(Key::Escape);
    Press(Key::Escape);

    Push("Ride");
    ASSERT_TRUE(Reaches("Game"));
    Stop("a ride", 4);
    Press(Key::Escape);
    Stop("pause");
    Visit("Steering", "the pause's steering choice");
    Press(Key::Escape);
    Press(Key::Escape);
    Game()->Distance = 320;
    Game()->OnDeathSqauenceFinished();
    // Ten seconds let the tally finish, so the results are looked at with their final numbers.
    Stop("results", 10);
    Visit("Next", "the leaderboard after a ride");

    // Screens that no link leads to in a new player's game, each shown as a link would show it: in place of the
    // screens before it, or over them for an overlay.
    GameDefines::GlobalDefines::_pPromptPanel(GameDefines::ePromptPlayer::STARS);
    const auto manager = Facades<ScreenFacade>::Instance();
    for (const auto screen : manager->RegisteredScreens()) {
        // Empty references are passed over, as are screens already active.
        if (!screen || screen->Owner()->IsActive()) continue;
        ScreenFacade::ScreenList next = {screen};
        manager->ManualChangeScreens(next, nullptr);
        Stop(screen->_pScreenName(), 0.5f);
        // Each screen is shown from the same starting point, whatever location the one before it
        // left behind.
        Facades<FlowFacade>::Instance()->CurrentLocation("StartScreen");
        Time::SetScale(1);  // which the pause stops until its own button goes on
    }
}
