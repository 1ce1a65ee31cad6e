/*
 * Starts the game with different stored profiles and works the age gate by keys, stick, mouse
 * wheel, typing, taps and drags. Input is injected and takes effect as frames are stepped, so the
 * tests step between inputs and read the wheel through ChosenAge, which first lets it settle. Most
 * tests end by checking the screen reached, the flow state or the values left in the store. The
 * wheel begins at "----", which stands for no age, and many of the expected ages are counted from
 * there.
 */
#include "core/defines/GlobalDefines.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Screen.h"
#include "flow/FlowController.h"
#include "screens/ScreensFixture.h"
#include "screens/launch/AgeGate.h"
#include "screens/launch/LoadingScreens.h"

using namespace engine;
using enum FlowController::EFlowState;

class LaunchTest : public ScreensFixture {
protected:
    /// The age at the wheel's marker once it has come to rest.
    int ChosenAge() {
        // Reading the age takes a second of game time, which also ends a run of typed digits.
        StepSeconds(1);
        const auto entries = Widget("Entries")->GetComponentsInChildren<AgeButton>();
        return (*std::ranges::find_if(entries, [](auto entry) { return entry->_pIsActive(); }))->Age();
    }
};

TEST_F(LaunchTest, AStoredAgePassesTheGate) {
    // Ages 15 and 16 lie on either side of the line between Mid and Adv. An FTUE of 8 is enough
    // for the start screen without NEWV but not with it. The case without NEWV is also the one
    // that counts as having old slots. In the first case the stored kid mark has to disappear,
    // since the age is 16.
    const struct {
        Profile profile;
        const char* location;
        FlowController::EFlowState band;
        bool wasKid;
        bool hasOldSlots;
    } cases[] = {
        {{{"UserAge", 16}, {"NEWV", 1}, {"FTUE", 12}, {"UPGRADE_WAS_KID", 1}}, "StartScreen", Adv, false, false},
        {{{"UserAge", 15}, {"FTUE", 8}}, "StartScreen", Mid, false, true},
        {{{"UserAge", 5}, {"NEWV", 1}, {"FTUE", 8}}, "FtueStart", Mid, true, false},
        {{{"UserAge", 21}, {"NEWV", 1}, {"FTUE", -3}}, "FtueStart", Adv, false, false},
    };
    for (const auto& launch : cases) {
        // Labels a failure with the age, which is why UserAge comes first in each profile.
        SCOPED_TRACE(launch.profile.front().second);
        Launch(launch.profile);
        ASSERT_TRUE(Reaches(launch.location));
        EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), launch.band);
        EXPECT_EQ(KeyValueStore::HasKey("UPGRADE_WAS_KID"), launch.wasKid);
        EXPECT_EQ(KeyValueStore::GetInt("cf0e70b3"), launch.hasOldSlots);
    }
}

TEST_F(LaunchTest, AYoungAgeIsStoredAsFifteen) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    // One tap goes from "----" to 1, so five taps give 5.
    for (int i = 0; i < 5; i++) Tap("Older");
    EXPECT_EQ(ChosenAge(), 5);
    Tap("Submit");
    EXPECT_TRUE(Reaches("FtueStart"));
    // The chosen 5 itself is not kept.
    EXPECT_EQ(KeyValueStore::GetInt("UserAge"), 15);
}

TEST_F(LaunchTest, TheKeysTurnTheWheelAsItsChevronsDoAndEnterGoesOn) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    // The ages run down the wheel, so turning it up brings the older one from below.
    EXPECT_GT(Widget("Older")->Position().y, Widget("Younger")->Position().y);
    // Up, up, W and up make 4, and down takes one back.
    for (const Key key : {Key::UpArrow, Key::UpArrow, Key::W, Key::UpArrow, Key::DownArrow}) Press(key);
    EXPECT_EQ(ChosenAge(), 3);
    Input::Inject(KeyEvent{Key::UpArrow, true});  // held, it runs on to the end
    StepSeconds(3);
    Input::Inject(KeyEvent{Key::UpArrow, false});
    // A held key stops at the oldest age and does not come round to "----".
    EXPECT_EQ(ChosenAge(), GameDefines::GlobalDefines::AGE_MAX);
    Input::Inject(WheelEvent{{0, -1}});
    EXPECT_EQ(ChosenAge(), GameDefines::GlobalDefines::AGE_MAX - 1);

    Press(Key::Return);
    EXPECT_TRUE(Reaches("FtueStart"));
    // An age this high is stored as chosen, unlike the young one in the test before.
    EXPECT_EQ(KeyValueStore::GetInt("UserAge"), GameDefines::GlobalDefines::AGE_MAX - 1);
}

TEST_F(LaunchTest, EveryControlTurnsTheWheelUpToTheOlderAgesAndAwayFromNoAge) {
    using GameDefines::GlobalDefines;
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    ASSERT_EQ(ChosenAge(), AgeButton::NO_AGE);
    // The stick goes back to the middle after each push, so that one push is one step and does not
    // run on like a held key.
    const auto push = [this](float stick) {
        Input::Inject(StickEvent{true, stick});
        Step(3);
        Input::Inject(StickEvent{true, 0});
        Step(3);
    };
    const auto roll = [this](float notches) {
        Input::Inject(WheelEvent{{0, notches}});
        Step(3);
    };
    const struct {
        const char* control;
        std::function<void()> use;
        bool isUp;
    } controls[] = {
        {"up arrow", [this] { Press(Key::UpArrow); }, true},      {"W", [this] { Press(Key::W); }, true},
        {"pad up", [this] { Press(Key::PadUp); }, true},          {"stick up", [&] { push(1); }, true},
        {"upper chevron", [this] { Tap("Older"); }, true},        {"wheel up", [&] { roll(1); }, true},
        {"down arrow", [this] { Press(Key::DownArrow); }, false}, {"S", [this] { Press(Key::S); }, false},
        {"pad down", [this] { Press(Key::PadDown); }, false},     {"stick down", [&] { push(-1); }, false},
        {"lower chevron", [this] { Tap("Younger"); }, false},     {"wheel down", [&] { roll(-1); }, false},
    };
    // Up brings the next older age, whose entry lies below; from "----" down comes round to the oldest.
    EXPECT_GT(Widget("Older")->Position().y, Widget("Younger")->Position().y);
    // Each control is used twice from "----", and the wheel must be back there before the next one
    // has its turn.
    for (const auto& [control, use, isUp] : controls) {
        use();
        // For a control that turns up, "----" leads to 1. For one that turns down, it leads to the
        // oldest age.
        EXPECT_EQ(ChosenAge(), isUp ? 1 : GlobalDefines::AGE_MAX) << control;
        use();
        EXPECT_EQ(ChosenAge(), isUp ? 2 : GlobalDefines::AGE_MAX - 1) << control;
        // Goes back one age at a time: two presses after an upward control, AGE_MAX - 1 after a
        // downward one.
        for (int age = isUp ? 2 : GlobalDefines::AGE_MAX - 1; age > 0; age--) Press(Key::DownArrow);
        ASSERT_EQ(ChosenAge(), AgeButton::NO_AGE) << control;
    }

    // Held, a key runs on to "----" and stops there.
    for (int i = 0; i < 3; i++) Press(Key::UpArrow);
    // Single presses come round at "----", but a held key must not, or it would go on through the
    // ages again.
    Input::Inject(KeyEvent{Key::DownArrow, true});
    StepSeconds(3);
    Input::Inject(KeyEvent{Key::DownArrow, false});
    EXPECT_EQ(ChosenAge(), AgeButton::NO_AGE);
    // Without an age there is nothing to submit.
    EXPECT_FALSE(Widget("Submit")->GetComponent<Button>()->IsInteractable());
}

TEST_F(LaunchTest, TheFlowCheckCanStandInForTheGate) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    // Nobody has chosen an age at this point, yet the flow goes on, in the Adv state and with the
    // mark for old slots set.
    Facades<ScreenFacade>::Instance()->ManualShowScreen(ScreenOf<Screen_LoadingFlowCheck>());
    EXPECT_TRUE(Reaches("FtueStart"));
    EXPECT_EQ(FlowController::_pInstance()->_pFlowState(), Adv);
    EXPECT_EQ(KeyValueStore::GetInt("cf0e70b3"), 1);
}

TEST_F(LaunchTest, TheWheelTurnsByTheMouseWheelByTypingAndAsFarAsADrag) {
    Launch({});
    ASSERT_TRUE(Reaches("AgeGate"));
    // Wherever the pointer is: rolled up, away from the player, it turns the wheel up to the older ages.
    for (const char* over : {"Picker", "Title", "Older"}) {
        Input::Inject(MouseMoveEvent{RectTransform::Of(Widget(over))->ScreenRect().Center()});
        Input::Inject(WheelEvent{{0, 1}});
        Step();
    }
    Input::Inject(WheelEvent{{0, 2}});
    // Three single notches over the three widgets and a double one make 5.
    EXPECT_EQ(ChosenAge(), 5);
    Input::Inject(WheelEvent{{0, -1}});
    EXPECT_EQ(ChosenAge(), 4);

    // Digits typed together make one age; after a pause they begin another. Past the last age is its "21+". Other
    // keys are passed over.
    const std::pair<std::vector<const char*>, int> typings[] = {
        {{"1", "8"}, 18}, {{"7"}, 7}, {{"0", "9"}, 9}, {{"35"}, 21}, {{"a1b6"}, 16}, {{"q"}, 16}, {{"2"}, 2}};
    // The order counts, since each case starts from the age the last one left. "q" expects 16
    // because it changes nothing after "a1b6", and "2" gives 2 because the pause has ended the
    // earlier number.
    for (const auto& [keys, age] : typings) {
        for (const char* text : keys) {
            Input::Inject(TextEvent{text});
            // Two frames are short enough for the next digit to join the number.
            Step(2);
        }
        EXPECT_EQ(ChosenAge(), age) << keys.front();
        // Long enough for the next digits to begin a new age.
        StepSeconds(1);
    }

    // A long drag turns it entry by entry under the pointer.
    const auto entries = Widget("Entries")->GetComponentsInChildren<AgeButton>();
    // Measured on screen, so the drag below covers five entries whatever the size of the window.
    const float spacing = std::abs(RectTransform::Of(entries[0]->Owner())->ScreenRect().Center().y -
                                   RectTransform::Of(entries[1]->Owner())->ScreenRect().Center().y);
    const Vector2 from = RectTransform::Of(Widget("Picker"))->ScreenRect().Center();
    Input::Inject(FingerEvent{FingerEvent::Action::Down, from});
    // Thirty small moves, each a sixth of an entry, so the finger drags and does not jump.
    for (int i = 1; i <= 30; i++) {
        Input::Inject(FingerEvent{FingerEvent::Action::Move, from + Vector2(0, spacing * 5 * i / 30)});
        Step();
    }
    // The finger rests before it lifts, so that no speed is left to carry the wheel on.
    StepSeconds(0.5f);
    // The typing left the wheel at 2, and five entries upwards bring 7.
    EXPECT_EQ(ChosenAge(), 7);
    Input::Inject(FingerEvent{FingerEvent::Action::Up, from + Vector2(0, spacing * 5)});
    // Letting go does not move the wheel any further.
    EXPECT_EQ(ChosenAge(), 7);
}
