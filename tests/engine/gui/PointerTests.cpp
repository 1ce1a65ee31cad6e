/*
 * Sends taps, drags, wheel turns and typed text through the input system and checks which elements
 * react. The buttons call a note-taking component on the canvas, so the order of down, up and
 * click can be read as one string: "()A" is a press, a release and a click on A. Canvases are
 * built from JSON on a 1280 by 720 screen, and positions count from the bottom left, except in
 * immediate drawing, which counts from the top. Input takes effect as frames are stepped, so what
 * is set up before a step decides what the input meets.
 */
#include "engine/gui/Canvas.h"
#include "engine/gui/ClipMask.h"
#include "engine/gui/Widgets.h"
#include "engine/gui/controls/Button.h"
#include "engine/gui/controls/InputField.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/gui/controls/VerticalPicker.h"
#include "engine/gui/immediate/ImmediateGui.h"
#include "engine/gui/input/EventDispatcher.h"
#include "engine/reflection/Registry.h"
#include "support/GuiTest.h"

using namespace engine;
using Action = FingerEvent::Action;

namespace {

// Receives the calls that buttons name in JSON; the method has to be described under the same
// name, "Note", to be found there.
struct CallNotes : Component {
    static void Describe(Type<CallNotes>& type) { type.Method("Note", &CallNotes::Note); }
    void Note(const std::string& text) { notes += text; }

    std::string notes;
};

class PointerTest : public GuiTest {
protected:
    void Register(Registry& registry) override { registry.Add<CallNotes>(); }

    /// It notes its name for a click, and brackets for down and up.
    static std::string ButtonAt(const std::string& name, int x, int y = 0) {
        // The raw string needs its own delimiter, because the argument ")" contains the two
        // characters that would end a plain one.
        return fmt::format(
            R"json({{"name": "{0}", "components": {{"RectTransform": {{"size": 100, "offset": [{1}, {2}]}},
            "Button": {{"onClick": {{"method": "Note", "argument": "{0}"}},
                        "onDown": [{{"method": "Note", "argument": "("}}], "onUp": {{"method": "Note", "argument": ")"}}}}}}}})json",
            name, x, y);
    }
    // The notes sit on the canvas itself, above the buttons, where TakeNotes looks for them.
    void Build(const std::string& children) { SpawnCanvas(children, R"("CallNotes": {})"); }
    // Taking also empties, so each check sees just what happened since the one before.
    std::string TakeNotes() { return std::exchange(_canvas->GetComponent<CallNotes>()->notes, {}); }

    /// A 400 by 200 window on content 1000 high, with a button in view.
    Ref<ScrollView> BuildScrollView() {
        // The content hangs from the window's top edge and its centre lies 500 below that. The
        // button, 400 above the centre, is therefore 100 below the edge: in the middle of the
        // window and of the screen. Content of 1000 in a window of 200 leaves 800 to scroll.
        Build(R"({"name": "View", "components": {"RectTransform": {"size": [400, 200]}, "ClipMask": {},
                  "ScrollView": {"content": "#Content"}}, "children": [{"name": "Content",
                  "components": {"RectTransform": {"anchor": "top-edge", "size": 1000}}, "children": [)" +
              ButtonAt("A", 0, 400) + "]}]}");
        return Get<ScrollView>("View");
    }

    static constexpr Vector2 Middle{640, 360};
};

TEST_F(PointerTest, ACanvasInsideAnotherRaisesItsTreeOverLaterSiblingsOnlyWithASortingOrder) {
    // Within its screen, the root canvas's child; a later screen stays in front of it.
    for (const auto& [order, front] : {std::pair(0, "B"), std::pair(1, "A")}) {
        Build(fmt::format(
            R"({{"name": "Lower", "components": {{"RectTransform": {{}}}}, "children": [
                  {{"name": "Raised", "components": {{"RectTransform": {{}}, "Canvas": {{"sortingOrder": {}}}}},
                    "children": [{}]}}, {}]}},
                {{"name": "Upper", "components": {{"RectTransform": {{}}}}, "children": [{}]}})",
            order, ButtonAt("A", 0), ButtonAt("B", 40), ButtonAt("C", 80)));
        // x 640 lies on A (590 to 690) and B (630 to 730) but left of C, which starts at 670; 40
        // further right all three overlap, and C has to win even over the raised A.
        Tap(Middle);
        EXPECT_EQ(TakeNotes(), fmt::format("(){}", front)) << order;
        Tap(Middle + Vector2(40, 0));
        EXPECT_EQ(TakeNotes(), "()C") << order;
        Destroy(_canvas);
        Step();
    }
}

TEST_F(PointerTest, AClickNeedsDownAndUpOnTheFrontButton) {
    Build(ButtonAt("A", 0) + "," + ButtonAt("B", 40));
    Tap(Middle);
    EXPECT_EQ(TakeNotes(), "()B");
    // The middle of A is under B, so the tap needs a point where A itself is in front.
    Tap(*Widgets::TapPoint(Find("A")));
    EXPECT_EQ(TakeNotes(), "()A");
    // Released away from the button: it still gets its up, but no click.
    Drag(Middle, {0, 0}, 2);
    EXPECT_EQ(TakeNotes(), "()");
}

TEST_F(PointerTest, WhatKeepsAButtonFromBeingPressed) {
    // Each obstacle is applied to a canvas built afresh, on which a tap in the middle would
    // otherwise click A. The lambdas read _canvas when they run, so they meet the new one.
    const std::function<void()> obstacles[] = {
        [&] { Get<Button>("A")->SetInteractable(false); },
        [&] { _canvas->AddComponent<CanvasGroup>()->SetInteractable(false); },
        [&] { _canvas->AddComponent<CanvasGroup>()->SetHitTarget(false); },
        [&] {
            // Padding of 700 at the right ends the window at x 580, just left of the button's edge
            // at 590.
            _canvas->AddComponent<ClipMask>()->SetPadding({0, 0, 700, 0});
        },
        [&] { Find("A")->AddComponent<Canvas>()->SetEnabled(false); },
        [&] { Find("Cover")->SetActive(true); },
        [&] { EventDispatcher::Current()->SetEnabled(false); },
    };
    for (const auto& obstacle : obstacles) {
        Build(ButtonAt("A", 0) + R"(, {"name": "Cover", "active": false, "components": {"Image": {}}})");
        obstacle();
        Tap(Middle);
        // The difference of the addresses is the index of the obstacle that failed.
        EXPECT_EQ(TakeNotes(), "") << &obstacle - obstacles;
        DestroyNow(_canvas);
    }
}

TEST_F(PointerTest, AButtonEasesIntoANewLookWhileInViewAndTakesItAtOnceWhenItComesBack) {
    Build(ButtonAt("A", 0));
    const auto button = Get<Button>("A");
    // Frames that pass without AdvanceLook stand for time out of view; with none away, each call
    // follows the last by one frame.
    const auto drawn = [&](int framesAway = 0) {
        Step(framesAway + 1);
        return button->AdvanceLook();
    };
    EXPECT_EQ(drawn().tint, Color::White());
    button->OnHover(true);
    const Selectable::Look first = drawn();
    // The tint rises by 5 a second and the scale by 0.8, here over one frame of a sixtieth.
    EXPECT_NEAR(first.tint.r, 1 + 5 / 60.0f, 1e-4f);
    EXPECT_NEAR(first.scale, 1 + 0.8f / 60, 1e-4f);
    // A second frame would bring the tint to 1.167, past its goal of 1.15, so from here on it has
    // to stand still at the goal.
    drawn();
    EXPECT_NEAR(drawn().tint.g, 1.15f, 1e-4f);
    // Out of view for a while, it comes back in the look of its state, without easing from the old one.
    button->OnHover(false);
    EXPECT_EQ(drawn(5).tint, Color::White());
    button->SetInteractable(false);
    EXPECT_EQ(drawn(5).tint, Color(0.6f, 0.6f, 0.6f, 0.6f));
}

TEST_F(PointerTest, FingersHoldButtonsSeparatelyAndAlwaysLetGo) {
    Build(ButtonAt("A", -200) + "," + ButtonAt("B", 200));
    Finger(Action::Down, {440, 360}, 1);
    Finger(Action::Down, {840, 360}, 2);
    // A is switched off while finger 1 holds it. By the time that finger lifts, A has noted
    // exactly one up and no click, and B, held by finger 2, is untouched.
    Find("A")->SetActive(false);
    Finger(Action::Up, {440, 360}, 1);
    EXPECT_EQ(TakeNotes(), "(()");
    // Switching the dispatcher off lets go of B, although finger 2 never lifted.
    EventDispatcher::Current()->SetEnabled(false);
    EXPECT_EQ(TakeNotes(), ")");
}

TEST_F(PointerTest, AClickMayDestroyItsWholeCanvas) {
    Build(ButtonAt("A", 0));
    // The button and its canvas are gone before the click's handler returns, so whatever delivers
    // the click may not use them afterwards.
    Get<Button>("A")->OnClick().Add([&] { DestroyNow(_canvas); });
    Tap(Middle);
    EXPECT_FALSE(_canvas);
}

TEST_F(PointerTest, AReplacedSourceIsReadOnceAFrame) {
    struct CountingSource : InputSource {
        int TouchCount() override { return reads < 2; }
        // The first read says the touch began and the second that it ended. Two reads in one frame
        // would bring both at once, and the first check would see more than "(".
        Touch GetTouch(int) override { return {1, reads++ == 0 ? TouchPhase::Began : TouchPhase::Ended, Middle}; }
        int reads = 0;
    };
    Build(ButtonAt("A", 0));
    _canvas->AddComponent<InputModule>()->SetSource(_canvas->AddComponent<CountingSource>());
    Step();
    EXPECT_EQ(TakeNotes(), "(");
    Step();
    EXPECT_EQ(TakeNotes(), ")A");
}

TEST_F(PointerTest, AFlingScrollsWithoutClickingAndRestsAtTheEnd) {
    const Ref<ScrollView> view = BuildScrollView();
    EXPECT_EQ(view->VerticalNormalizedPosition(), 1);
    Tap(Middle);
    EXPECT_EQ(TakeNotes(), "()A");
    // 200 pixels in 5 frames is about 2400 a second. The drag itself covers a quarter of the 800
    // there is to scroll; the speed at release carries the content the rest of the way, which
    // leaves A outside the window. The button under the finger gets its down and up, but no click.
    Drag(Middle, Middle + Vector2(0, 200), 5);
    EXPECT_EQ(TakeNotes(), "()");
    EXPECT_GT(view->Velocity().y, 1000);
    StepSeconds(3);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);
    EXPECT_FALSE(Widgets::TapPoint(Find("A")));
}

TEST_F(PointerTest, TheWheelScrollsAsFarAsTheEnd) {
    const Ref<ScrollView> view = BuildScrollView();
    view->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(view->Content()->AnchoredPosition().y, 400);
    // The wheel acts on what is under the mouse, so the mouse has to be moved there first.
    Input::Inject(MouseMoveEvent{Middle});
    Input::Inject(WheelEvent{{0, 50}});
    for (int i = 0; i < 60; ++i) {
        Step();
        // Checked in each frame, because a wheel turn far too large for the 400 left could run
        // past the end and come back before the last check.
        ASSERT_LE(view->VerticalNormalizedPosition(), 1.001f);
    }
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 0.001f);
}

TEST_F(PointerTest, ThePickerRestsOnAnEntry) {
    Build(R"({"name": "Panel", "components": {"RectTransform": {"size": [300, 600]}}},
             {"name": "Center", "components": {"RectTransform": {"size": 10}}})");
    std::vector<Ref<SceneObject>> entries;
    for (int i = 0; i < 8; ++i) {
        entries.push_back(SceneObject::Create("Entry", Find("Panel")));
        entries.back()->SetLocalPosition({0, 200.0f * i, 0});
    }
    // The picker is a plain object that no frame updates, so settle has to call Update itself.
    VerticalPicker picker(Get<RectTransform>("Panel"), entries, Get<RectTransform>("Center"));
    picker.Start();
    picker.SnapToElement(7);
    const auto settle = [&] {
        // The condition stays false, so this runs the full two seconds, updating the picker in
        // each frame; then the focused entry has to rest exactly on the centre.
        StepUntil([&] { return picker.Update(), false; }, 2);
        EXPECT_EQ(entries[picker.FocusedIndex()]->Position().y, 360);
        return picker.FocusedIndex();
    };
    // Entry 7 is the last, so there is nothing further to scroll to.
    picker.ScrollDown();
    EXPECT_EQ(settle(), 7);
    picker.ScrollUp();
    EXPECT_EQ(settle(), 6);
    // Entries stand 200 apart, upwards. Dragging them up by 420 moves about two lower ones past
    // the centre, from 6 to 4. Entry 5 then rests at y 560, close to the tap at 550.
    Drag({640, 100}, {640, 520}, 20);
    EXPECT_EQ(settle(), 4);
    Tap({640, 550});
    EXPECT_EQ(settle(), 5);
}

TEST_F(PointerTest, AFieldTakesTypingOnlyWhileFocusedAndWritable) {
    Build(R"({"name": "A", "components": {"RectTransform": {"size": 100}, "InputField": {}, "Text": {}}})");
    const auto type = [&](const char* text) {
        Input::Inject(TextEvent{text});
        Step();
    };
    type("no");
    Tap(Middle);
    type("yesé");
    // Removes the é as one character, though it takes two bytes.
    Input::InjectKeyPress(Key::Backspace);
    Step(2);
    Get<InputField>("A")->SetReadOnly(true);
    type("no");
    EXPECT_EQ(Get<InputField>("A")->GetText(), "yes");
}

TEST_F(PointerTest, ImmediateButtonsAreClickedWhereTheirScrollViewShowsThem) {
    struct Page : Component, GuiListener {
        void OnGui() override {
            offset = Gui::BeginScrollView({100, 100, 300, 200}, offset, {0, 0, 250, 1000});
            for (int row = 0; row < 10; ++row) {
                Gui::Current().enabled = row != 4;
                if (Gui::Button({0, row * 100.0f, 250, 90}, "Row")) clicked.push_back(row);
            }
            Gui::EndScrollView();
        }
        Vector2 offset{0, 300};
        std::vector<int> clicked;
    };
    const Ref<Page> page = Add<Page>();
    Step(3);
    // The window shows 100 to 300 from the top, scrolled by 300. A tap at 150 falls at 350 in the
    // content, on row 3; 250 falls on row 4, which is disabled; 350 would be row 5 but lies below
    // the window.
    for (const float fromTop : {150, 250, 350}) Tap({200, 720 - fromTop});
    EXPECT_EQ(page->clicked, std::vector{3});
    EXPECT_EQ(page->offset.y, 300);
}

}  // namespace
