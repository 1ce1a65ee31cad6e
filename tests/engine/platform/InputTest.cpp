/*
 * Injects finger, mouse, key, stick, tilt and window events without a device and checks what Input
 * reports frame by frame. Injected events wait for the next Step, and those that would hide each
 * other within one frame, such as a press and its release, are spread over several. The tests also
 * cover how touches and the mouse stand for each other, how keys and pad share buttons and axes,
 * and when each press was made.
 */
#include "engine/platform/Input.h"

#include "engine/base/Global.h"
#include "engine/platform/InputState.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using Action = FingerEvent::Action;

class InputTest : public EngineTest {
protected:
    /// Steps until no touch is left, and gives the first touch of each frame as "phase x".
    std::vector<std::string> PlayOutTouch() {
        std::vector<std::string> frames;
        // The limit of ten frames ends the loop should a touch never be released.
        for (Step(); Input::TouchCount() > 0 && frames.size() < 10; Step()) {
            const Touch touch = Input::GetTouch(0);
            frames.push_back(fmt::format("{} {}", EnumName(touch.phase), touch.position.x));
        }
        return frames;
    }
};

TEST_F(InputTest, AFlickWithinOneFrameShowsEveryPhaseWhetherByFingerOrMouse) {
    // The same gesture twice, by finger and by mouse. The mouse moves on to 500 after its release,
    // which must not become part of the touch.
    const std::vector<InputEvent> flicks[] = {
        {FingerEvent{Action::Down, {10, 0}}, FingerEvent{Action::Move, {20, 0}}, FingerEvent{Action::Move, {90, 0}},
         FingerEvent{Action::Up, {90, 0}}},
        {MouseMoveEvent{{10, 0}}, KeyEvent{Key::MouseLeft, true}, MouseMoveEvent{{20, 0}}, MouseMoveEvent{{90, 0}},
         KeyEvent{Key::MouseLeft, false}, MouseMoveEvent{{500, 0}}}};
    for (const auto& flick : flicks) {
        for (const InputEvent& event : flick) Input::Inject(event);
        // All events came before the first step, yet they take three frames: the press at 10, both
        // moves merged into the last position, 90, and then the release.
        EXPECT_THAT(PlayOutTouch(), ElementsAre("Began 10", "Moved 90", "Ended 90"));
    }
    // The move after the release still reaches the pointer, although the touch ended at 90.
    EXPECT_EQ(Input::MousePosition().x, 500);
}

TEST_F(InputTest, ASecondFingerHasItsOwnIdAndPressesThePointerAgain) {
    Input::Inject(FingerEvent{Action::Down, {1, 1}, 70});
    // The touch begins in the first step and is at rest in the second, where the button no longer
    // counts as newly pressed.
    Step(2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::InjectTap({300, 300}, 80);
    Step();
    // The finger injected as 80 is the second touch and gets the id 1, not the number it came
    // with.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    // The button goes down anew although the first finger never left, while the pointer stays at
    // the first finger's place.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(1, 1));
    Step();
    // Finger 70 is still down, so the button stays held until that finger is lifted below.
    EXPECT_TRUE(Input::GetMouseButton(0));

    Input::Inject(FingerEvent{Action::Up, {1, 1}, 70});
    Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, QuickPressesAreAllSeenAndAHeldKeyDoesNotRepeat) {
    Input::InjectKeyPress(Key::PadB);
    Input::InjectKeyPress(Key::PadB);
    std::string back;
    std::string space;
    for (int frame = 0; frame < 5; ++frame) {
        // Pressed again in every frame without a release, as a keyboard repeats a held key. Only
        // the first one may count as going down.
        Input::Inject(KeyEvent{Key::Space, true});
        Step();
        // A frame gives 'v' when the key went down, '-' when it is merely held and '.' when it is
        // up. Two quick presses need four frames, down, up, down and up, and the fifth is empty:
        // "v.v..". The pad's B is read as Escape here.
        back += Input::GetKeyDown(Key::Escape) ? 'v' : Input::GetKey(Key::Escape) ? '-' : '.';
        space += Input::GetKeyDown(Key::Space) ? 'v' : '.';
    }
    EXPECT_EQ(back, "v.v..");
    EXPECT_EQ(space, "v....");
}

TEST_F(InputTest, AxesAndButtonsCombineKeysAndPad) {
    // The flag chooses the vertical axis. A push of 0.1 is too small to count and reads as exactly
    // 0.
    Input::Inject(StickEvent{false, 0.1f});
    Input::Inject(StickEvent{true, -1});
    Step();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), -1);

    Input::Inject(KeyEvent{Key::A, true});
    Input::Inject(KeyEvent{Key::UpArrow, true});
    Step();
    // The stick is still pulled to -1 vertically, but the arrow key held against it decides the
    // axis.
    EXPECT_EQ(Input::GetAxis("Horizontal"), -1);
    EXPECT_EQ(Input::GetAxis("Vertical"), 1);
    // The button named "A" is not the letter: Key::A is held here and does not press it, while the
    // pad's A does.
    EXPECT_FALSE(Input::GetButton("A"));

    Input::InjectKeyPress(Key::PadA);
    Step();
    EXPECT_TRUE(Input::GetButton("A"));
    EXPECT_THROW(Input::GetAxis("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, TheKindOfInputIsTheOneLastPressedOrPushed) {
    EXPECT_EQ(Input::LastUsedKind(), InputKind::Keys);  // no tilt sensor here
    // The rows run in order, and each expects another kind than the row before it, so an event
    // that changes nothing is noticed. Mouse buttons count as touch.
    const std::vector<std::pair<InputEvent, InputKind>> table = {
        {KeyEvent{Key::PadX, true}, InputKind::Pad},
        {KeyEvent{Key::Space, true}, InputKind::Keys},
        {FingerEvent{Action::Down, {5, 5}, 3}, InputKind::Touch},
        {StickEvent{false, 0.9f}, InputKind::Pad},
        {KeyEvent{Key::Escape, true}, InputKind::Keys},
        {KeyEvent{Key::MouseLeft, true}, InputKind::Touch},
        {KeyEvent{Key::PadDown, true}, InputKind::Pad},
        {KeyEvent{Key::MouseRight, true}, InputKind::Touch},
    };
    for (const auto& [event, kind] : table) {
        Input::Inject(event);
        Step();
        EXPECT_EQ(Input::LastUsedKind(), kind) << EnumName(kind);
    }

    // Neither resting on a stick, moving the mouse or letting go of anything counts as using it.
    for (const InputEvent& event :
         std::initializer_list<InputEvent>{StickEvent{true, 0.2f}, MouseMoveEvent{{40, 40}},
                                           KeyEvent{Key::PadDown, false}, KeyEvent{Key::A, false}}) {
        // The table ended with Touch, so an event wrongly counted as use would show as Pad or
        // Keys.
        Input::Inject(event);
        Step();
        EXPECT_EQ(Input::LastUsedKind(), InputKind::Touch);
    }
}

TEST_F(InputTest, EachButtonAndAxisEndKnowsWhenItsOwnPressWasMade) {
    // The device time is set only while the event is injected, so the event has to take its time
    // then and not at the step that follows.
    const auto at = [this](double time, InputEvent event) {
        Global<InputState>().deviceTime = time;
        Input::Inject(event);
        Global<InputState>().deviceTime.reset();
        Step();
    };
    at(10, KeyEvent{Key::Return, true});
    at(20, KeyEvent{Key::Space, true});
    at(20, StickEvent{true, 0.6f});
    EXPECT_EQ(Input::ButtonPressTime("A"), 10) << "a later press of another kind is not its own";
    EXPECT_EQ(Input::AxisPressTime("Vertical", 1), 20);
    // Zero means that nothing holds this end of the axis.
    EXPECT_EQ(Input::AxisPressTime("Vertical", -1), 0);

    // Each row builds on the state that the rows before it left, starting with the stick at 0.6
    // since 20. Key and stick keep times of their own, and the latest among those still holding an
    // end is reported: W makes it 50, and letting go of W brings back the stick's 30.
    const struct {
        double time;
        InputEvent event;
        double up, down;  // the vertical axis's ends afterwards
    } pushes[] = {
        {30, StickEvent{true, 0.9f}, 30, 0},        // further out
        {40, StickEvent{true, 0.7f}, 30, 0},        // drawn back, not pressed again
        {50, KeyEvent{Key::W, true}, 50, 0},        // a key on the same end
        {60, KeyEvent{Key::W, false}, 30, 0},       // the stick still holds it there
        {70, StickEvent{true, 0.1f}, 0, 0},         // at rest
        {80, StickEvent{true, -0.5f}, 0, 80},       // across to the other end
        {90, KeyEvent{Key::PadDown, true}, 0, 90},  // the pad's own d-pad
    };
    for (const auto& push : pushes) {
        at(push.time, push.event);
        EXPECT_EQ(Input::AxisPressTime("Vertical", 1), push.up) << push.time;
        EXPECT_EQ(Input::AxisPressTime("Vertical", -1), push.down) << push.time;
    }

    at(100, KeyEvent{Key::PadA, true});
    EXPECT_EQ(Input::ButtonPressTime("A"), 100);
    at(110, KeyEvent{Key::PadA, false});
    EXPECT_EQ(Input::ButtonPressTime("A"), 10) << "Return is still held";
    at(120, KeyEvent{Key::Return, false});
    // Space is still held from time 20, and the 0 shows that it does not press this button.
    EXPECT_EQ(Input::ButtonPressTime("A"), 0);
    at(130, KeyEvent{Key::PadB, true});
    EXPECT_EQ(Input::ButtonPressTime("Cancel"), 130);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverything) {
    Input::Inject(KeyEvent{Key::D, true});
    Input::Inject(KeyEvent{Key::MouseLeft, true});
    Step();
    Input::Inject(WindowEvent::LoseFocus);
    // No release was injected for the key or the button. The touch ends as Canceled rather than
    // Ended, and in a single frame.
    EXPECT_THAT(PlayOutTouch(), ElementsAre("Canceled 0"));
    EXPECT_FALSE(Input::GetKey(Key::D));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

TEST_F(InputTest, GravityNeedsASensorThatIsSwitchedOn) {
    // Before the first tilt event there is no sensor to switch on, so the request has no effect.
    Input::SetGyroscopeEnabled(true);
    EXPECT_FALSE(Input::IsGyroscopeEnabled());

    Input::Inject(TiltEvent{{0, -1, 0}});
    Step();
    // The tilt event has made the sensor known, but its values do not count until it is enabled.
    EXPECT_EQ(Input::Gravity(), Vector3::Zero());

    Input::SetGyroscopeEnabled(true);
    Input::SetGyroscopeInterval(1.0f / 60);
    for (float x = 0; x < 1; x += 0.05f) {
        Input::Inject(TiltEvent{{x, -1, 0}});
        Step();
        // Each step has to show the sample injected just before it, unsmoothed, which is why the
        // comparison is exact.
        EXPECT_EQ(Input::Gravity().x, x);
    }
}

}  // namespace
