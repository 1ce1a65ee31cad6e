/*
 * Takes up the tutorial at a stored stage, steps to the moment when it freezes time, and checks
 * what ends a lesson and what does not. ResumeAt launches with the stage under "FTUE" and lands in
 * the ride without passing the garage; Freezes then waits for the time scale to reach 0. Steering
 * goes through Hold and single strokes through Press. The checks on what is visible read the
 * screen shown last, which is the pause while that is open.
 */
#include <set>

#include "actors/input/GyroSteering.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/draw/WidgetWalk.h"
#include "engine/platform/Display.h"
#include "engine/scene/Time.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/tutorial/ControllerFtue.h"
#include "screens/ScreensFixture.h"
#include "screens/hud/Screen_Pause.h"

using namespace engine;
using enum eStateFtue;

class TutorialTest : public ScreensFixture {
protected:
    static Ref<ControllerFtue> Tutorial() { return ControllerFtue::_pInstance(); }

    void ResumeAt(eStateFtue state) {
        Launch({{"UserAge", 21}, {"NEWV", 1}, {"FTUE", static_cast<int>(state)}});
        ASSERT_TRUE(Reaches("Game"));
    }
    bool Freezes() {
        return StepUntil([] { return Time::Scale() == 0; }, 40);
    }
    void Hold(Key key) {
        Input::Inject(KeyEvent{key, true});
        StepSeconds(0.2f);
        Input::Inject(KeyEvent{key, false});
        Step(2);
    }
};

TEST_F(TutorialTest, SteeringIsLearntByTurningBothWays) {
    ResumeAt(START);
    EXPECT_FALSE(IsVisible("Health"));
    StepSeconds(2.1f);
    Hold(Key::A);
    Hold(Key::A);
    EXPECT_EQ(Tutorial()->State(), MOVEMENT_TEACH);
    Hold(Key::D);
    EXPECT_EQ(Tutorial()->State(), MOVEMENT_TEST);
    // The stored stage stays behind the running one, so starting again now would begin with
    // steering.
    EXPECT_EQ(KeyValueStore::GetInt("FTUE"), static_cast<int>(START));
}

TEST_F(TutorialTest, TiltSteeringGetsThePictureInPlaceOfTheButtons) {
    ResumeAt(START);
    Input::Inject(TiltEvent{{0, -1, 0}});
    Step();
    GyroSteering::ToggleGyro(true);
    StepSeconds(2.1f);
    EXPECT_TRUE(IsVisible("TeachTilt"));
    EXPECT_FALSE(IsVisible("TeachLeft") || IsVisible("Steering/Left"));

    // Changing one's mind in the pause screen must not leave the bike without any steering.
    GyroSteering::ToggleGyro(false);
    // No step lies between, so the buttons must be back at once.
    EXPECT_TRUE(IsVisible("Steering/Left"));
}

/// Whether something of `below` is drawn after `front` last laid a solid panel over the whole display.
bool ShowsThrough(Ref<SceneObject> below, Ref<SceneObject> front) {
    const Rect display(0, 0, static_cast<float>(Display::Width()), static_cast<float>(Display::Height()));
    // The widgets are met in the order they are drawn: something of `below` sets the flag, a
    // covering panel of `front` clears it, and something of `below` after that sets it again. The
    // last one to act decides.
    bool isShown = false;
    for (const Ref<Canvas> canvas : Canvas::Roots()) {
        WalkWidgets(*canvas, WalkPurpose::Draw, [&](const WidgetNode& node) {
            const float alpha = node.graphic ? node.tint.a * node.graphic->GetColor().a : 0;
            // A node without a graphic counts as alpha 0 and is left out, so `node.graphic` is set
            // from here on.
            if (alpha < 0.01f) return;
            if (node.object->IsChildOf(below)) isShown = true;
            const auto image = dynamic_cast<Image*>(node.graphic);
            // A panel at alpha 0.99 still lets something through, so just full alpha counts as
            // cover.
            if (!image || !image->IsSolid() || alpha < 1 || !node.object->IsChildOf(front)) return;
            // The rectangle is taken to pixels and has to reach all four edges: on 1280 by 720,
            // one that starts at x = 1 does not cover.
            const Vector3 min = node.toPixels.MultiplyPoint(Vector3(node.rect.Min()));
            const Vector3 max = node.toPixels.MultiplyPoint(Vector3(node.rect.Max()));
            if (min.x <= display.x && min.y <= display.y && max.x >= display.XMax() && max.y >= display.YMax())
                isShown = false;
        });
    }
    return isShown;
}

TEST_F(TutorialTest, NothingOfTheLessonShowsThroughThePause) {
    ResumeAt(START);
    StepSeconds(2.1f);
    const auto card = Widget("TeachLeft");
    ASSERT_TRUE(card->IsActiveInHierarchy());
    Press(Key::Escape);
    ASSERT_EQ(Location(), "Pause");
    // The card has to be there still behind the pause, or the check below would prove nothing.
    ASSERT_TRUE(card->IsActiveInHierarchy());
    EXPECT_FALSE(ShowsThrough(card, ScreenOf<Screen_Pause>()->Owner()));
}

TEST_F(TutorialTest, OnlySteeringAwayEndsTheDodgeLessonAndAPauseKeepsItFrozen) {
    std::set<bool> sides;
    for (const Key lane : {Key::A, Key::D}) {  // from the left of the road and from its right
        ResumeAt(AI_TEACH);
        Input::Inject(KeyEvent{lane, true});
        StepSeconds(1.5f);
        Input::Inject(KeyEvent{lane, false});
        EXPECT_TRUE(IsVisible("Steering/Left"));
        ASSERT_TRUE(Freezes());
        Press(Key::Escape);
        EXPECT_FALSE(IsVisible("Quit"));
        Press(Key::Escape);
        StepSeconds(0.6f);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_EQ(Tutorial()->State(), AI_TEACH) << "ended with no steering at all";

        // The card that is shown tells which way leads clear; the wrong way is tried first and
        // must not end the lesson.
        const bool isAwayRight = IsVisible("TeachRight");
        sides.insert(isAwayRight);
        Hold(isAwayRight ? Key::A : Key::D);
        EXPECT_EQ(Tutorial()->State(), AI_TEACH);
        Hold(isAwayRight ? Key::D : Key::A);
        EXPECT_EQ(Tutorial()->State(), MELEE_TEACH);
    }
    // Both cards must have come up, or the two lanes have tested the same side twice.
    EXPECT_EQ(sides.size(), 2u);
}

TEST_F(TutorialTest, SkippingDuringAFreezeSetsTheGameRunningAndLeavesNoHooks) {
    ResumeAt(SPECIAL_TEACH);
    ASSERT_TRUE(Freezes());
    ControllerFtue::CancelAndClearFtue();
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_NEAR(Game()->Distance, 60, 20);
    EXPECT_TRUE(IsVisible("Health"));

    Game()->OnDeathSqauenceFinished();
    // The event is reached through the class and not the tutorial's instance, so a hook left on it
    // could outlast the ride.
    EXPECT_TRUE(ControllerFtue::_OnShowHudFull().IsEmpty());
}

TEST_F(TutorialTest, SkippingJustBeforeAFreezeCallsItOff) {
    ResumeAt(SPECIAL_TEACH);
    int framesToFreeze = 0;
    // The comma counts a frame and then tests the scale, so this first run measures when the
    // freeze comes.
    ASSERT_TRUE(StepUntil([&] { return ++framesToFreeze, Time::Scale() == 0; }, 40));

    ResumeAt(SPECIAL_TEACH);
    // Stops five frames short, at 295 if the freeze came at 300, which relies on both launches
    // taking the same course.
    Step(framesToFreeze - 5);
    ASSERT_EQ(Time::Scale(), 1);
    ControllerFtue::CancelAndClearFtue();
    StepSeconds(1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, TheSpecialAttackWaitsForItsLessonAndNotForThePlayersPause) {
    ResumeAt(SPECIAL_TEACH);
    StepSeconds(1);
    ASSERT_EQ(Time::Scale(), 1);
    Tap("Pause");
    ASSERT_EQ(Location(), "Pause");
    Press(Key::F);
    StepSeconds(0.5f);
    EXPECT_FALSE(ControllerSpecialMove::_pSpecialActive());
    // The pause has the same scale of 0 as a freeze, so the attack cannot go by the scale alone.
    EXPECT_EQ(Time::Scale(), 0);
    Press(Key::Escape);
    ASSERT_EQ(Location(), "Game");

    ASSERT_TRUE(Freezes());
    StepSeconds(0.6f);
    Press(Key::F);
    EXPECT_TRUE(ControllerSpecialMove::_pSpecialActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, TheThrowingLessonLetsTheRideGoOnAtItsOwnSpeed) {
    ResumeAt(AI_TEACH);  // the lesson that brings the riders in
    Tutorial()->SwitchToState(RANGED_TEACH);
    ASSERT_TRUE(Freezes());
    StepSeconds(0.6f);
    Press(Key::LeftAlt);
    EXPECT_EQ(Time::Scale(), 1);  // until the star strikes, which slows time for a moment
}

TEST_F(TutorialTest, AFallLeadsBackIntoTheLesson) {
    ResumeAt(AI_TEACH);
    Game()->Player->Owner()->SetPosition(Game()->Player->Owner()->Position() - Vector3(0, 150, 0));
    ASSERT_TRUE(Reaches("Results"));
    StepSeconds(8);
    // Leaving the results leads back into the ride here, not to the garage.
    Press(Key::Escape);
    ASSERT_TRUE(Reaches("Game"));
    EXPECT_EQ(Tutorial()->State(), AI_TEACH);
    EXPECT_TRUE(Freezes());
}

TEST_F(TutorialTest, PromptsNameTheControlsThatWereUsedLast) {
    ResumeAt(SPECIAL_TEACH);
    ASSERT_TRUE(Freezes());
    ASSERT_TRUE(IsVisible("TeachSpecial"));
    const std::initializer_list<std::pair<Key, std::string>> presses = {
        {Key::PadLeftShoulder, "Pad"}, {Key::MouseRight, "Touch"}, {Key::Tab, "Keys"}};
    for (const auto& [key, form] : presses) {
        Press(key);
        // Looks at the three forms after each press, so exactly one may be shown.
        for (const std::string shown : {"Keys", "Pad", "Touch"}) {
            EXPECT_EQ(IsVisible("TeachSpecial/" + shown), shown == form)
                << shown << " after a press of " << EnumName(key);
        }
        EXPECT_EQ(IsVisible("Steering/Left/Pad"), form == "Pad");
        EXPECT_EQ(IsVisible("Steering/Left/Key"), form == "Keys");
    }
}
