/*
 * Drives three small screens through a flow chart on the game's real interface root and checks
 * what is up, what has the focus and what reacts to input. The fixture writes the screens and the
 * chart as JSON resources, loads the screens, then starts the flow and waits for a screen to show.
 * Tests follow links, tap, press keys or show a screen by hand, and compare the names that the
 * facade lists as up. Slow exits are imitated by a tweener that reports durations and animates
 * nothing.
 */
#include "app/RegisterGame.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Registry.h"
#include "flow/FlowFacade.h"
#include "support/GuiTest.h"
#include "ui/input/BackButtonHandler.h"
#include "ui/navigation/ScreenElementLinks.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;
using testing::ElementsAre;

class TestMenu : public ScreenBase {
public:
    void OnShowScreen() override {
        ScreenBase::OnShowScreen();
        shows++;
        // The argument is gone once the screen has been shown, so it is kept here for the tests to
        // look at later.
        tab = Facades<ScreenFacade>::Instance()->GetShowScreenFlowArg("tab");
    }
    int shows = 0;
    std::optional<std::string> tab;
};
// Separate types, since the JSON of a screen names its component by type; as TestMenu is their
// base, Named finds any of the three.
class TestHud : public TestMenu {};
class TestPause : public TestMenu {};

// Asks for time on the way out but moves nothing. A blocking one holds the next screen back for
// 0.3 seconds; the other lets it come at once and keeps its own screen up for 1 second.
class TestTweener : public Component, public IScreenTweener {
public:
    bool _pIsAutoTweenIn() const override { return false; }
    bool _pIsAutoTweenOut() const override { return true; }
    float _pAutoTweenInDuration() const override { return 0; }
    float _pAutoTweenOutDuration() const override { return isBlocking ? 0.3f : 1; }
    bool _pIsAutoTweenOutBlocking() const override { return isBlocking; }
    bool _pIsTweeningIn() const override { return false; }
    bool _pIsTweeningOut() const override { return false; }
    void BeginAutoTweenIn() override {}
    void BeginAutoTweenOut() override {}
    void ForceEndTween() override {}
    bool isBlocking = false;
};

/// Three screens made from the kit, on the shipped interface root, driven by a flow chart.
class ScreensTest : public GuiTest {
protected:
    void Register(Registry& registry) override {
        RegisterGame(registry);
        registry.Add<TestMenu, TestHud, TestPause>();
    }

    void SetUp() override {
        GuiTest::SetUp();
        AddScreen("TestMenu", R"("_uguiScreenDepth": 2)", "Lost", "Play");
        AddScreen("TestHud", R"("_isFocusFade": true, "_isDisableInputWhileUnfocused": true)", "Pause", "Menu");
        AddScreen("TestPause", R"("isOverlay": true, "_uguiScreenDepth": 5)", "Back", "Menu");
        // The menu's arguments contain one without a value and one without a name, to show that
        // tab is still read. Lost names a screen that does not exist, and Game turns off moving
        // the focus by keys.
        Resources::AddText("TestFlow.json", R"({"StartLocation": "Menu",
            "Global": {"links": [{"link": "Menu", "location": "Menu"}, {"link": "Play", "location": "Game"},
                                 {"link": "Lost", "location": "Lost"}, {"link": "Pause", "location": "Pause"}]},
            "Menu": {"screen": "TestMenu?tab=bikes&y&=3"}, "Lost": {"screen": "Misspelt"},
            "Game": {"screen": "TestHud", "screenDpadNav": {"enabled": false}, "links": [{"link": "BackButton", "location": "Pause"}]},
            "Pause": {"screen": "TestPause", "links": [{"link": "Back", "location": ".."}]}})");
        // Takes the place of a spawned canvas, so that Find and Get search the real interface.
        _canvas = Instantiate(Resources::Load<SceneObject>("boot/Interface"));
        // The number prefixes set the order: the screens must be loaded before the flow shows the
        // first of them.
        Spawn(R"({"components": {"InitialisationFacade": {"_orderByNumberPrefix": true}}, "children": [
            {"name": "1 Screens", "components": {"ScreenLoader": {"screensToLoad": [["TestPause"], ["TestMenu"], ["TestHud"]]}}},
            {"name": "2 Flow", "components": {"FlowFacade": {"_flowSourceData": "TestFlow"}}}]})");
        ASSERT_TRUE(StepUntil([] { return !Up().empty(); }));
        Step();
        // Told as the chart loads, and again when its location is reached.
        EXPECT_EQ(TakeErrors(R"(TestFlow.json:4: location "Lost" shows "Misspelt", which is no screen)"), 1);
    }

    /// Its two buttons are named after their links, and the right one has the focus at first.
    static void AddScreen(const std::string& name, const char* settings, const char* left, const char* right) {
        const auto button = [](const char* link, int x) {
            return fmt::format(R"({{"name": "{0}", "template": "ui/kit/SecondaryButton", "components": {{
                "RectTransform": {{"offset": [{1}, 0]}}, "Button": {{"onClick": {{"method": "Navigate", "argument": "{0}"}}}}}}}})",
                               link, x);
        };
        // The screen's name serves as resource name and component type alike, and the settings go
        // in as bare JSON members.
        Resources::AddText(name + ".json", fmt::format(R"({{"template": "ui/kit/Screen", "components": {{"{}": {{{}}},
            "ScreenElementLinks": {{"_initialFocus": "./{}", "_isBlocking": true}}}}, "children": [{}, {}]}})",
                                                       name, settings, right, button(left, -300), button(right, 300)));
    }

    static Ref<ScreenFacade> Facade() { return Facades<ScreenFacade>::Instance(); }
    static std::vector<std::string> Up() { return Facade()->getNamesOfCurrentlyActiveScreens(); }
    static void Follow(const char* link) { Facades<FlowFacade>::Instance()->FollowLink(link); }
    static std::string Focused() { return ScreenElementLinks::_pFocusElement()->Owner()->Name(); }
    Ref<TestMenu> Named(const char* name) const { return Get<TestMenu>(name); }
    void Press(Key key) {
        Input::InjectKeyPress(key);
        Step(5);
    }
};

TEST_F(ScreensTest, LocationsSwapScreensAndOverlaysKeepTheOneBeneath) {
    EXPECT_EQ(Named("TestMenu")->tab, "bikes");
    EXPECT_FALSE(Facade()->GetShowScreenFlowArg("tab"));
    // TestPause was loaded first, so its place above TestHud comes from its depth of 5.
    EXPECT_LT(Find("TestHud")->SiblingIndex(), Find("TestPause")->SiblingIndex());
    Tap(*Widgets::TapPoint(Find("Play")));
    EXPECT_THAT(Up(), ElementsAre("TestHud"));

    // While the canvas blocks the back button, Escape must do nothing; after that it follows
    // Game's BackButton link to Pause.
    BackButtonHandler::BlockBackButton(true, _canvas);
    Press(Key::Escape);
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
    BackButtonHandler::BlockBackButton(false, _canvas);
    Press(Key::Escape);
    EXPECT_THAT(Up(), ElementsAre("TestHud", "TestPause"));
    EXPECT_EQ(Named("TestHud")->_pAlpha(), 0.5f);
    EXPECT_FALSE(Get<Button>("Pause")->IsInteractable());
    Named("TestHud")->Navigate("Menu");
    EXPECT_EQ(TakeWarnings("Did not navigate, isNotOverlay? True isOverlayShowing?True screenTweenType = Idle"), 1);

    Tap(*Widgets::TapPoint(Find("Back")));
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
    // Still 1, because TestHud stayed up beneath the overlay and was not shown anew.
    EXPECT_EQ(Named("TestHud")->shows, 1);
    EXPECT_TRUE(Get<Button>("Pause")->IsInteractable());
}

TEST_F(ScreensTest, AMisspeltScreenLeavesOnlyManualOnesUp) {
    Facade()->ManualShowScreen(Named("TestHud"));
    // Lost takes down the menu that the flow had shown, while TestHud stays because it was put up
    // by hand.
    Follow("Lost");
    EXPECT_EQ(TakeErrors("No screen named: Misspelt"), 1);
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
    Facade()->ManualExitScreen(Named("TestHud"));
    EXPECT_TRUE(Up().empty());
}

TEST_F(ScreensTest, KeysMoveTheFocusAndPressItsButtonExceptWhereTheFlowForbids) {
    EXPECT_EQ(Focused(), "Play");
    // Both buttons stand at the same height, so there is nothing above to move to.
    Press(Key::UpArrow);
    EXPECT_EQ(Focused(), "Play");
    Resize(720, 1280);
    // The key presses the button as a finger would: it is held down for a frame, so that it shows it, then clicks.
    const Ref<Button> play = Get<Button>("Play");
    Input::InjectKeyPress(Key::Return);
    bool wasHeld = false;
    // Checks frame by frame, since the button may be let go again before the five frames are over.
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        wasHeld |= play->IsPressed();
    }
    EXPECT_TRUE(wasHeld);
    ASSERT_THAT(Up(), ElementsAre("TestHud"));
    // Game disables the keys, so the press must not reach TestHud's Menu button, which would lead
    // away.
    Press(Key::Return);
    ASSERT_THAT(Up(), ElementsAre("TestHud"));

    Press(Key::Escape);
    Press(Key::PadLeft);
    EXPECT_EQ(Focused(), "Back");
    EXPECT_TRUE(Get<Button>("Back")->IsSelected());
    Press(Key::PadA);
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
}

TEST_F(ScreensTest, TheNextScreenWaitsOnlyForBlockingTweensAndALeavingOneCanReturn) {
    Find("TestHud")->AddComponent<TestTweener>();
    Find("TestHud")->AddComponent<TestTweener>()->isBlocking = true;
    Follow("Play");
    Follow("Menu");
    // 0.2 seconds is within the blocking 0.3, so the menu waits. At 0.4 it has come while TestHud
    // is still leaving, and at 1.1 the 1 second of the other tweener is over too.
    StepSeconds(0.2f);
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
    StepSeconds(0.2f);
    EXPECT_THAT(Up(), ElementsAre("TestHud", "TestMenu"));
    StepSeconds(0.7f);
    EXPECT_THAT(Up(), ElementsAre("TestMenu"));

    Follow("Play");
    for (const float away : {0.1f, 0.5f}) {  // before and after its soft exit
        // Whether TestHud is called back before the blocking part ends or after it, it counts as
        // shown exactly once more.
        const int shows = Named("TestHud")->shows;
        Follow("Menu");
        StepSeconds(away);
        Follow("Play");
        StepSeconds(1.5f);
        EXPECT_THAT(Up(), ElementsAre("TestHud"));
        EXPECT_EQ(Named("TestHud")->shows, shows + 1);
    }
}

TEST_F(ScreensTest, AButtonWaitsOnlyWhileAnotherScreenIsStillLeaving) {
    Find("TestHud")->AddComponent<TestTweener>();
    // Nothing to wait for when the screen left at once.
    Named("TestMenu")->Navigate("Play");
    // The menu has no tweener and is gone at once, so TestHud may navigate without a frame in
    // between.
    Named("TestHud")->Navigate("Pause");
    Step();
    EXPECT_THAT(Up(), ElementsAre("TestHud", "TestPause"));

    Follow("Menu");
    Step();
    ASSERT_THAT(Up(), ElementsAre("TestHud", "TestMenu"));
    // TestHud, with its tweener of 1 second, is still leaving, so the menu refuses; after 1.2
    // seconds the same call works.
    Named("TestMenu")->Navigate("Play");
    EXPECT_EQ(TakeWarnings("Screen already tweening"), 1);
    StepSeconds(1.2f);
    EXPECT_THAT(Up(), ElementsAre("TestMenu"));
    Named("TestMenu")->Navigate("Play");
    Step();
    EXPECT_THAT(Up(), ElementsAre("TestHud"));
}

TEST_F(ScreensTest, AControlObeysAllWhoAskAndADemandOutranksThem) {
    const auto button = Named("TestMenu")->FindButton([](Ref<ScreenButton>) { return true; });
    Object first, second;
    button->_pHideMethod(ScreenElementBase::EHideMethod::ALPHA);
    button->RequestHide(true, &first);
    button->RequestHide(true, &second);
    // One asker withdraws while the other still wants it hidden, so the alpha stays 0 until both
    // have withdrawn.
    button->RequestHide(false, &first);
    EXPECT_EQ(button->GetComponent<Graphic>()->GetColor().a, 0);
    button->RequestHide(false, &second);
    EXPECT_EQ(button->GetComponent<Graphic>()->GetColor().a, 1);

    button->RequestDisableInput(true, &first);
    // A demand outranks the other asker's request while it stands; once it is withdrawn, the
    // request counts again.
    button->DemandEnableInput(true, &second);
    EXPECT_TRUE(button->_pButtonImpl()->IsInteractable());
    button->DemandEnableInput(false, &second);
    EXPECT_FALSE(button->_pButtonImpl()->IsInteractable());
}

TEST_F(ScreensTest, ACoverOnAScreenThatLetsTheFocusThroughKeepsItFromTheScreensBeneath) {
    // The sheet lies on top at depth 9 and, unlike the fixture's screens, does not set
    // _isBlocking, so without the cover the focus could move on to Play, straight below Only.
    const auto sheet = Spawn(R"({"template": "ui/kit/Screen", "active": false, "components": {
        "ScreenBase": {"_uguiScreenDepth": 9}, "ScreenElementLinks": {"_initialFocus": "./Only"}}, "children": [
        {"name": "Only", "template": "ui/kit/IconButton", "components": {"RectTransform": {"offset": [300, 300]}}},
        {"name": "Cover", "components": {"BoxCollider": {}, "FullScreenCollider": {}}}]})");
    sheet->SetParent(Facade()->Owner(), false);
    Facade()->ManualShowScreen(sheet->GetComponent<ScreenBase>());
    EXPECT_EQ(Focused(), "Only");
    Press(Key::DownArrow);
    EXPECT_EQ(Focused(), "Only");
    Find("Cover")->SetActive(false);
    // Tells the sheet of the change, so that the keys find the way that the cover had closed.
    sheet->GetComponent<ScreenBase>()->NotifyLayoutChanged(false);
    Press(Key::DownArrow);
    EXPECT_EQ(Focused(), "Play");
}

TEST_F(ScreensTest, TheFocusPrefersTheStraightWayToTheShortOne) {
    // Seen from From, Near lies 220 across and 156 up, about 35 degrees off the straight way; Far
    // lies 1120 across and 260 up, about 13 degrees off. Outside is straighter still at about 7
    // degrees, but must not take the focus.
    const auto screen =
        Spawn(R"({"template": "ui/kit/Screen", "active": false, "components": {"ScreenBase": {"_uguiScreenDepth": 9},
        "ScreenElementLinks": {"_isBlocking": true}}, "children": [
        {"name": "From", "template": "ui/kit/IconButton", "components": {"RectTransform": {"offset": [-600, 0]}}},
        {"name": "Near", "template": "ui/kit/IconButton", "components": {"RectTransform": {"offset": [-380, 156]}}},
        {"name": "Far", "template": "ui/kit/IconButton", "components": {"RectTransform": {"offset": [520, 260]}}},
        {"name": "Outside", "template": "ui/kit/IconButton", "components": {"RectTransform": {"offset": [1400, 260]}}}]})");
    screen->SetParent(Facade()->Owner(), false);
    Facade()->ManualShowScreen(screen->GetComponent<ScreenBase>());
    EXPECT_EQ(Focused(), "From");
    Press(Key::RightArrow);
    Press(Key::RightArrow);
    EXPECT_EQ(Focused(), "Far");
}
