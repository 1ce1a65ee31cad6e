/*
 * Puts the shipped progress widgets on a canvas, plays with them by finger, mouse or direct calls,
 * and reads what they show. A test shows one widget at a time, steps frames so that routines and
 * input take effect, then looks up parts by name. Positions are worked out from the screen size,
 * so strokes follow the bag on screens of different shapes. The managers of the base fixture
 * supply the cards, missions, achievements and wallet.
 */
#include "engine/gui/Canvas.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/Widgets.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "progression/ProgressionTest.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/bags/BlindBagController.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/experience/XpBar.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/AchievementButton.h"
#include "progression/widgets/CardText.h"
#include "progression/widgets/EquipSlotButtonMainMenu.h"
#include "progression/widgets/MissionButton.h"
#include "progression/widgets/ShinyCardController.h"

using namespace engine;

namespace {

class WidgetsTest : public ProgressionTest {
protected:
    /// Places a shipped widget on a canvas like the game's.
    template <class T>
    Ref<T> Show(const std::string& name) {
        // Builds the camera and canvas anew for each widget. A test that shows several must
        // destroy the previous root itself.
        const Ref<SceneObject> canvas = Spawn(R"({"layer": 5, "children": [
            {"name": "Camera", "position": [0, -2000, 0], "components": {"Camera": {"fieldOfView": 30}, "EventDispatcher": {}}},
            {"name": "Canvas", "components": {"Canvas": {"camera": "../Camera"}, "CanvasScaler": {}}}]})");
        _widget = Make("ui/progression/" + name, canvas->FindChild("Canvas"));
        // Gives the new widget a frame before the test touches it.
        Step();
        return _widget->GetComponentInChildren<T>();
    }

    // Looks at the whole branch, so a part under a hidden parent counts as hidden.
    bool IsShown(std::string_view name) const { return _widget->FindDescendant(name)->IsActiveInHierarchy(); }
    std::string TextOf(std::string_view name) const {
        return _widget->FindDescendant(name)->GetComponent<Text>()->GetText();
    }

    /// In 20 steps, by finger or as the mouse reports it: a move to each point, and the button's press and release.
    void Drag(Vector2 from, Vector2 to, bool byMouse) {
        const auto pointer = [&](FingerEvent::Action action, Vector2 point) {
            if (!byMouse) {
                Input::Inject(FingerEvent{action, point});
            } else {
                Input::Inject(MouseMoveEvent{point});
                // The move goes first, so the button is pressed or released at the right point.
                // Moves on the way need no button event.
                if (action != FingerEvent::Action::Move) {
                    Input::Inject(KeyEvent{Key::MouseLeft, action == FingerEvent::Action::Down});
                }
            }
            // A frame after each event lets the widget see every point of the stroke and not just
            // its end.
            Step();
        };
        pointer(FingerEvent::Action::Down, from);
        for (int i = 1; i <= 20; ++i) pointer(FingerEvent::Action::Move, Lerp(from, to, i / 20.0f));
        pointer(FingerEvent::Action::Up, to);
    }

    /// Along the bag's cut line, between shares of the screen's height from its middle.
    void Swipe(float from, float to, bool byMouse = false) {
        // Both axes are measured in screen heights. At 1280 by 720, a share of -0.22 gives x = 640
        // - 158.4 = 481.6, and the fixed 0.19 gives y = 360 + 136.8 = 496.8.
        const auto point = [](float x) { return Screen::Size() / 2 + Vector2(x, 0.19f) * Screen::Size().y; };
        Drag(point(from), point(to), byMouse);
    }

    /// Where the bag's camera draws a point on the screen, through the square picture in the middle.
    Vector2 OnScreen(Vector3 point) const {
        const Vector3 viewport = _widget->FindDescendant("Camera")->GetComponent<Camera>()->WorldToViewportPoint(point);
        const Vector2 screen = Screen::Size();
        const float side = std::min(screen.x, screen.y);
        // The picture is a centred square as wide as the shorter side. At 1280 by 720 its left
        // edge is at 280, so a viewport x of 0.5 lands at 280 + 360 = 640.
        return (screen - Vector2(side, side)) / 2 + Vector2(viewport.x, viewport.y) * side;
    }

    Ref<SceneObject> _widget;
};

TEST_F(WidgetsTest, TheBagOpensOnceWhenTornAlongItsWholeCut) {
    const auto bag = Show<BlindBagController>("BlindBag");
    int openings = 0;
    BlindBagController::_onOpen().Add([&] { ++openings; });
    bag->DoReset();
    // Kept to show that a reset goes on using the same texture and does not make another.
    const Ref<Texture> picture = bag->_targetRawImage->GetTexture();
    Step(2);
    Swipe(0.1f, 0.8f);  // starts too far from the tear
    // Tears the first part of the cut. The stroke back to the left adds nothing that opens the
    // bag, and the one from the middle to the right finishes it.
    Swipe(-0.22f, 0);
    Swipe(0, -0.4f);
    EXPECT_EQ(openings, 0);
    Swipe(0, 0.6f);
    EXPECT_EQ(openings, 1);

    bag->DoReset();
    EXPECT_EQ(bag->_targetRawImage->GetTexture(), picture);
    // After the reset the cut is whole again, and a single stroke along it is enough.
    Swipe(-0.22f, 0.25f);
    EXPECT_EQ(openings, 2);
}

TEST_F(WidgetsTest, ADragFromEdgeToEdgeOfTheBagOpensItOnAnyScreenAndStopsTheHint) {
    const struct {
        int width, height;
        bool byMouse;
    } screens[] = {{1280, 720, false}, {720, 1280, false}, {800, 480, false},
                   {1920, 1080, true}, {1024, 600, true},  {1080, 1920, true}};
    for (const auto& [width, height, byMouse] : screens) {
        SCOPED_TRACE(fmt::format("{}x{}{}", width, height, byMouse ? " by mouse" : ""));
        Display::Resize(width, height);
        const auto bag = Show<BlindBagController>("BlindBag");
        int openings = 0;
        // The counter belongs to this turn of the loop and is captured by reference. The handler
        // is added with the bag, and the bag is destroyed before the turn ends.
        BlindBagController::_onOpen().Add(bag.Get(), [&] { ++openings; });
        bag->DoReset();
        Step(2);
        EXPECT_TRUE(IsShown("Spark"));

        const Bounds bounds = _widget->FindDescendant("Bag")->GetComponent<MeshRenderer>()->WorldBounds();
        // Starts and ends the stroke 4 percent inside the bag's edges, so it need not begin at the
        // very outline.
        const float left = OnScreen(bounds.Min()).x, right = OnScreen(bounds.Max()).x, inset = (right - left) * 0.04f;
        const float y = OnScreen(_widget->FindDescendant("Left")->Position()).y;
        // Just below the bag, the same stroke tears nothing.
        const Bounds grip = _widget->FindDescendant("Bag")->GetComponent<Collider>()->WorldBounds();
        // Two percent of the shorter side under the area that can be gripped: 14.4 pixels at 720
        // by 1280.
        const float below = OnScreen(grip.Min()).y - std::min(width, height) * 0.02f;
        Drag({left + inset, below}, {right - inset, below}, byMouse);
        EXPECT_EQ(openings, 0);
        Drag({left + inset, y}, {right - inset, y}, byMouse);
        EXPECT_EQ(openings, 1);
        EXPECT_FALSE(IsShown("Spark"));
        // The widget hangs under Canvas, which hangs under the spawned root, so two steps up
        // remove the camera as well.
        DestroyNow(_widget->Parent()->Parent());
    }
}

TEST_F(WidgetsTest, ABagLetGoOfHalfTornMarksItsTearFrontWhereTheNextDragTakesItOn) {
    for (const bool byMouse : {false, true}) {
        SCOPED_TRACE(byMouse ? "by mouse" : "by finger");
        const auto bag = Show<BlindBagController>("BlindBag");
        int openings = 0;
        BlindBagController::_onOpen().Add(bag.Get(), [&] { ++openings; });
        bag->DoReset();
        Step(2);
        Swipe(-0.22f, 0, byMouse);
        const Ref<SceneObject> marker = _widget->FindDescendant("Spark");
        ASSERT_TRUE(marker->IsActiveInHierarchy());
        // An active marker scaled to nothing would still be invisible, so its size is checked too.
        ASSERT_GT(marker->WorldScale().x, 0);

        // Only a drag from near the tear front takes it on, and the marker shows where that is.
        const float front = (OnScreen(marker->Position()).x - Screen::Width() / 2.0f) / Screen::Height();
        Swipe(front, front + 0.3f, byMouse);
        EXPECT_EQ(openings, 1);
        EXPECT_FALSE(marker->IsActiveInHierarchy());
        DestroyNow(_widget->Parent()->Parent());
    }
}

// A group in braces lists one value per level, parted by bars, and the text shows the one for the
// level asked. With a next level it shows both with an arrow, unless they are equal, as in
// {10|10}. Level 9 of three values takes the last. Braces without a bar, or left open, stay as
// written.
TEST_F(WidgetsTest, ACardTextGivesTheValuesOfItsLevel) {
    const struct {
        std::string_view text;
        int level;
        std::optional<int> next;
        std::string_view written;
    } cases[] = {
        {"<b>{+15|+20|+25}</b> health", 0, {}, "<b>+15</b> health"},
        {"<b>{+15|+20|+25}</b> health", 2, {}, "<b>+25</b> health"},
        {"<b>{+15|+20|+25}</b> health", 9, {}, "<b>+25</b> health"},
        {"<b>{+15|+20|+25}</b> health", 1, 2, "<b>+20 → +25</b> health"},
        {"{1|2} and {10|10}", 0, 1, "1 → 2 and 10"},
        {"{0} {plain} and { alone", 1, 2, "{0} {plain} and { alone"},
    };
    for (const auto& [text, level, next, written] : cases) {
        EXPECT_EQ(CardText::AtLevel(text, level, next), written) << text << " at " << level;
    }

    // Every card of the catalogue gives a value for each of its levels, and not more.
    for (const Ref<Module> card : ModuleManager::_pInstance()->_allModules) {
        SCOPED_TRACE(card->_id);
        const std::string text = card->_pLocalDescription();
        // Without a bar there would be no group to check, and the loop below could pass without
        // testing anything.
        ASSERT_THAT(text, testing::HasSubstr("|"));
        for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
            const std::string_view values = std::string_view(text).substr(open, text.find('}', open) - open);
            // A group has one more value than bars, because level 0 has a value too. A card with
            // five level-ups needs six values and so five bars.
            EXPECT_EQ(std::ranges::count(values, '|'), card->MaxLevel());
        }
        card->MaxOut();
        // A card at its top level has no next one, so asking for the preview changes nothing.
        // After the reset it does.
        EXPECT_EQ(CardText::Description(*card, true), CardText::Description(*card));
        card->Reset();
        EXPECT_NE(CardText::Description(*card, true), CardText::Description(*card));
    }
}

TEST_F(WidgetsTest, EachFoilCardSpinsAsItFliesInAndSettlesFacingTheCamera) {
    const auto card = Show<ShinyCardController>("ShinyCard");
    for (const char* name : {"cards/Whetstone", "cards/GoldRush"}) {
        // The same widget takes both cards in turn, so Init has to start a finished animation
        // over.
        card->Init(Resources::Load<Module>(name));
        EXPECT_FALSE(card->_pAnimationFinished());
        std::set<int> headings;  // in twelfths of a turn
        EXPECT_TRUE(StepUntil(
            [&] {
                card->Animate();
                // The angle divided by 30 gives numbers from 0 to 11 over a full turn. Twelve
                // different ones mean that the card has passed through every part of it.
                headings.insert(static_cast<int>(card->Owner()->LocalEulerAngles().y / 30));
                return card->_pAnimationFinished();
            },
            2));
        EXPECT_GE(headings.size(), 12u);
        // A z below -0.95 leaves the card's up axis at most about 18 degrees away from the
        // negative z axis.
        EXPECT_LT(card->Owner()->Up().z, -0.95f);
    }
}

TEST_F(WidgetsTest, AMissionRowFillsUpAndTurnsComplete) {
    const auto row = Show<MissionButton>("MissionRow");
    row->Init(MissionManager::_pInstance()->_allMissions[0]);
    EXPECT_EQ(TextOf("Title"), "Ride 2000m across your rides");
    // Fills the bar over half a second. The row is still open after 0.3 seconds and complete after
    // 0.6, and its count follows the bar, not the metres ridden.
    row->StartRoutine(row->TweenProgress(1, 0.5f));
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown("Done"));
    StepSeconds(0.3f);
    EXPECT_TRUE(IsShown("Done"));
    EXPECT_EQ(TextOf("Count"), "2000/2000");
}

TEST_F(WidgetsTest, AMissionRowInAListWaitsForItsTurnToComeIn) {
    const auto row = Show<MissionButton>("MissionRow");
    const auto body = _widget->FindDescendant("Body")->GetComponent<CanvasGroup>();
    for (const float delay : {0.0f, 0.4f}) {
        // The second turn reuses a row that is fully visible, so Init must hide it again until its
        // delay has passed. After 0.3 seconds the row without a delay is fully in, while the one
        // with 0.4 has not begun.
        row->Init(MissionManager::_pInstance()->_allMissions[0], true, delay);
        StepSeconds(0.3f);
        EXPECT_EQ(row->_pIsShowing(), delay == 0) << delay;
        EXPECT_EQ(body->Alpha(), delay == 0 ? 1 : 0) << delay;
        StepSeconds(0.5f);
        EXPECT_TRUE(row->_pIsShowing()) << delay;
        EXPECT_EQ(body->Alpha(), 1) << delay;
    }
}

TEST_F(WidgetsTest, AnAchievementRowPaysItsRewardOnce) {
    const auto row = Show<AchievementButton>("AchievementRow");
    const Ref<AAchievement> achievement = AchievementsFacade::_pInstance()->_chains[0]->_achievements[0];
    achievement->MarkComplete();
    row->Init(achievement);
    // Lets the row come in before its button is tapped.
    StepSeconds(0.5f);
    Input::InjectTap(Widgets::TapPoint(_widget->FindDescendant("Collect")).value());
    Step(4);
    EXPECT_TRUE(IsShown("Done") && !IsShown("Waiting"));
    // Asks for the reward again without the button, which the row no longer offers. The wallet
    // must still hold a single reward.
    row->OnWantToCollectReward();
    EXPECT_EQ(Wallet()._studs, achievement->_reward);
}

TEST_F(WidgetsTest, AnAchievementRowCountsNoFurtherThanItsGoalAndFillsOverTime) {
    const auto row = Show<AchievementButton>("AchievementRow");
    AchievementsFacade::_pInstance()->_data->RegisterPlayerDamage(1500);
    const auto& steps = Resources::Load<AchievementsChain>("achievements/Damage")->_achievements;
    // The same 1500 damage is cut to the goal of 1000 for the first step and shown in full against
    // 10000 for the second. Init alone fills in both texts.
    for (const auto& [step, count] : {std::pair(steps[0], "1000/1000"), std::pair(steps[1], "1500/10000")}) {
        row->Init(step);
        EXPECT_EQ(TextOf("Count"), count);
        EXPECT_EQ(TextOf("DoneCount"), count);
    }
    // Its bar fills over time to where it is told, and a full one turns the row complete.
    row->StartRoutine(row->TweenProgress(1, 0.5f));
    StepSeconds(0.3f);
    EXPECT_FALSE(IsShown("Done"));
    StepSeconds(0.3f);
    EXPECT_EQ(row->_pBarFill(), 1);
    EXPECT_TRUE(IsShown("Done"));
}

TEST_F(WidgetsTest, TheFirstSlotOpensAtLevelTwoAndPlaysItsUnlockOnce) {
    const auto slot = Show<EquipSlotButtonMainMenu>("EquipSlotMainMenu");
    // Slot 0 with no card in it. At the starting level it is locked, so the padlock shows.
    slot->Init(0, nullptr, true);
    EXPECT_TRUE(IsShown("Padlock"));
    ExperienceManager::_pInstance()->ForceNextLevel();
    slot->UpdateStatus();
    EXPECT_TRUE(IsShown("Unlock"));
    // The flag is stored as soon as the unlock is shown. The next update finds it and goes
    // straight to the empty slot's plus sign. Renaming the key would play the unlock again for
    // players who have seen it.
    EXPECT_EQ(KeyValueStore::GetInt("af0e70b1"), 1);
    StepSeconds(2.1f);
    slot->UpdateStatus();
    EXPECT_TRUE(IsShown("Plus") && !IsShown("Unlock") && !IsShown("Padlock"));
}

TEST_F(WidgetsTest, TheExperienceBarCountsThroughALevel) {
    const auto bar = Show<XpBar>("ExperienceBar");
    bar->Set(0, 200);
    // Goes from level 0 to 50 points into level 1. Levels count from 0 inside and from 1 on
    // screen, so the text reads 2, and the need changes from 200 to the 600 of the new level.
    const RoutineHandle count = bar->StartRoutine(bar->Tween(1, 50, nullptr, nullptr, nullptr));
    EXPECT_TRUE(StepUntil([&] { return !count.IsRunning(); }, 2));
    EXPECT_EQ(TextOf("Level"), "2");
    EXPECT_THAT(TextOf("Amount"), testing::EndsWith("50 / 600"));
}

}  // namespace
