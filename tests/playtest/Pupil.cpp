/*
 * Plays the tutorial by answering the hints on the screen, with keys on a desktop and touches on a
 * phone. Launch comes first and leaves the splash screen, Enrol passes the age gate, and
 * LearnUntil then repeats Act and a step of the driver until the wanted lesson is reached. The
 * random delays and turns come from the driver's seed.
 */
#include "playtest/Pupil.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "playtest/Driver.h"
#include "playtest/Screens.h"

using namespace engine;

namespace {

constexpr double LongestLesson = 90;  // seconds

eStateFtue Lesson() { return ControllerFtue::_pInstance()->State(); }

}  // namespace

Pupil::Pupil(Driver& driver, Device device) : _driver(driver), _device(device), _random(driver.Options().seed) {}

void Pupil::Launch(const std::function<void()>& prepare) {
    _driver.Launch(prepare);
    if (_device == Device::Phone) Input::Inject(TiltEvent{{0, -1, 0}});
    AwaitScreen(_driver, "Screen_Splash");
    Sees("Start");
    _driver.Tap(ScreenPoint(0.5f, 0.5f));
}

void Pupil::Enrol() {
    AwaitScreen(_driver, "Screen_AgeGate");
    // The first Submit goes in before an age is set, and must leave the gate standing; the swipes
    // then set one for the second.
    TapWidget(_driver, "Submit");
    if (!IsShowing("Screen_AgeGate")) throw Stuck("The age gate let a player through without an age");
    for (int i = 0; i < 6; i++) _driver.Swipe(ScreenPoint(0.5f, 0.38f), ScreenPoint(0.5f, 0.7f), 0.1);
    _driver.Wait(1.5);
    _driver.Shot("age-gate");
    TapWidget(_driver, "Submit");
    if (_device == Device::Desktop) return;

    AwaitScreen(_driver, "ScreenFtueGyroSelect");
    TapWidget(_driver, "Choice/Touch");
    _driver.Shot("steering-choice");
    TapWidget(_driver, "Next");
    _driver.Shot("loading");
}

void Pupil::LearnUntil(eStateFtue state) {
    eStateFtue lesson = Lesson();
    double deadline = _driver.GameSeconds() + LongestLesson;
    while (Lesson() < state) {
        // The time limit is for one lesson and starts anew when the lesson changes: one first seen
        // at 100 s may last until 190 s.
        if (std::exchange(lesson, Lesson()) != Lesson()) deadline = _driver.GameSeconds() + LongestLesson;
        if (_driver.GameSeconds() > deadline) {
            _driver.Shot("stuck");
            throw Stuck("The tutorial stays at " + EnumName(lesson) + (Time::Scale() == 0 ? ", frozen" : ""));
        }
        Act();
        // Act may find no hint and send nothing; this step still moves the game on.
        _driver.Step();
    }
}

bool Pupil::Sees(const std::string& hint) {
    if (!FindWidget(hint)) return false;
    // The first sight of a hint waits and takes a shot; later ones answer at once.
    if (_seen.insert(hint).second) {
        _driver.Wait(0.4);
        _driver.Shot(hint);
    }
    // Asked again, as the hint may have gone during the wait.
    return static_cast<bool>(FindWidget(hint));
}

void Pupil::Act() {
    // Results on the screen mean that the ride is over, so the pupil goes on from there before
    // looking for hints.
    if (IsShowing("Screen_Results")) return TapWidget(_driver, "Next");
    Sees("TeachDodge");
    if (Sees("TeachLeft")) Steer(-1, 0.2);
    if (Sees("TeachRight")) Steer(1, 0.2);
    if (Sees("TeachSword")) Strike();
    if (Sees("TeachThrow")) Throw();
    if (Sees("TeachSpecial")) Rush();
    if (Sees("TeachAmmo") || Sees("TeachEnergy")) Fidget();
}

void Pupil::Fidget() {
    Strike();
    Steer(_random.Value() < 0.5f ? -1 : 1, _random.Range(0.02f, 0.2f));
}

void Pupil::Steer(int direction, double seconds) {
    if (_device == Device::Desktop) {
        const Key key = direction < 0 ? Key::A : Key::RightArrow;
        Input::Inject(KeyEvent{key, true});
        _driver.Wait(seconds);
        Input::Inject(KeyEvent{key, false});
        // Gives the release a frame of its own before the next input.
        return _driver.Step();
    }
    const Vector2 control = PointOf(direction < 0 ? "Steering/Left" : "Steering/Right");
    // A swipe that ends where it began is a finger held on the control for that time.
    _driver.Swipe(control, control, seconds);
}

void Pupil::Strike() {
    _device == Device::Desktop ? _driver.Press(Key::Space) : _driver.Tap(ScreenPoint(0.5f, 0.45f));
    _driver.Wait(_random.Range(0.05f, 0.5f));
}

void Pupil::Throw() {
    _device == Device::Desktop ? _driver.Press(Key::LeftAlt) : _driver.Tap(PointOf("Target"));
    _driver.Wait(1);
}

void Pupil::Rush() {
    _device == Device::Desktop ? _driver.Press(Key::F)
                               : _driver.Swipe(ScreenPoint(0.5f, 0.3f), ScreenPoint(0.5f, 0.7f), 0.1);
    _driver.Wait(0.3);
}
