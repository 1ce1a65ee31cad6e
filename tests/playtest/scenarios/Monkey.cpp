#include "engine/gui/Widgets.h"
#include "engine/gui/controls/Selectable.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/SetUp.h"

using namespace engine;

namespace {

constexpr Key Keys[] = {Key::LeftArrow, Key::RightArrow, Key::LeftArrow, Key::RightArrow, Key::UpArrow,
                        Key::DownArrow, Key::Space,      Key::Return,    Key::LeftAlt,    Key::F,
                        Key::Tab,       Key::PadA,       Key::PadX,      Key::PadY,       Key::PadStart};

/// Those that lead towards a ride, from any screen. "Next" is last because it also turns the carousels.
constexpr const char* OnwardButtons[] = {"Ride", "Continue", "Retry", "Submit", "Close", "Back", "Next"};

// Seconds without riding, after which the monkey looks for the way to a ride, and after which there is none.
constexpr double Patience = 40;
constexpr double StuckAfter = 100;

class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.Options().seed) {}

    void Play() {
        // Two seeds in three skip the tutorial and have studs to spend, or the garage would seldom be seen.
        Launch([seed = _driver.Options().seed] {
            if (seed % 3 == 1) return;
            SetUp::PastTheTutorial();
            SetUp::FullWallet(seed % 3 == 0 ? 200'000 : 3'000);
        });
        while (_driver.HasTimeLeft()) {
            if (SecondsOffTheRoad() > StuckAfter) throw Stuck(fmt::format("no ride for {} s", StuckAfter));
            if (SecondsOffTheRoad() < Patience || !PressOnward()) DoAnything();
            _driver.Step(_random.Range(0, 12));
            if (_driver.HasQuit()) Launch();
        }
    }

private:
    void Launch(const std::function<void()>& prepare = {}) { _driver.Launch(prepare); }

    double SecondsOffTheRoad() {
        const double distance = _driver.Results().distance;
        if (std::exchange(_distance, distance) != distance) _lastRode = _driver.GameSeconds();
        return _driver.GameSeconds() - _lastRode;
    }

    /// Leaves some turns to chance, for the screens that want a swipe or a key.
    bool PressOnward() {
        const auto button = std::ranges::find_if(OnwardButtons, CanReach);
        if (button == std::end(OnwardButtons) || _random.Value() < 0.25f) return false;
        _driver.Tap(PointOf(*button));
        // A bike that is too dear leaves it in the garage.
        if (button == std::begin(OnwardButtons) && CanReach("Previous")) _driver.Tap(PointOf("Previous"));
        return true;
    }

    void DoAnything() {
        const int roll = _random.Range(0, 1000);
        const Vector2 point = AnyPoint();
        // On the road it seldom pauses, so that rides get as far as a fight and a death.
        const bool mayLeave = !IsShowing("Screen_HUD") || _random.Value() < 0.05f;
        if (roll < 250) return _driver.Tap(mayLeave ? AnyControl() : point);
        if (roll < 450) return _driver.Tap(point);
        if (roll < 500) {
            Input::InjectTap(mayLeave ? AnyControl() : AnyPoint(), 1);  // a second finger
            return _driver.Tap(mayLeave ? AnyControl() : point);
        }
        if (roll < 650) return _driver.Swipe(point, AnyPoint());
        if (roll < 920) return HoldAnyKey();
        if (roll < 940) return Input::Inject(WheelEvent{{0, _random.Range(-5.0f, 5.0f)}});
        if (roll < 945) return _driver.Turn();
        if (!mayLeave) return;
        if (roll < 985) return _driver.Press(Key::Escape);
        if (roll < 998) return _driver.Interrupt();
        Launch();
    }

    void HoldAnyKey() {
        const Key key = Keys[_random.Range(0, static_cast<int>(std::size(Keys)))];
        Input::Inject(KeyEvent{key, true});
        _driver.Step(_random.Range(1, 30));
        Input::Inject(KeyEvent{key, false});
    }

    Vector2 AnyPoint() { return Scale({_random.Value(), _random.Value()}, Screen::Size()); }

    /// Any point when the control that it picks is out of reach.
    Vector2 AnyControl() {
        const auto controls = FindComponents<Selectable>();
        if (controls.empty()) return AnyPoint();
        const auto control = controls[_random.Range(0, static_cast<int>(controls.size()))];
        return Widgets::TapPoint(control->Owner()).value_or(AnyPoint());
    }

    Driver& _driver;
    RandomGenerator _random;  // its own, which leaves the game's sequence alone
    double _distance = 0;
    double _lastRode = 0;
};

}  // namespace

void PlayMonkey(Driver& driver) {
    Monkey(driver).Play();
    driver.Shot("end");
}
