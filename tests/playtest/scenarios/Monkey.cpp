#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Scenarios.h"

using namespace engine;

namespace {

constexpr Key Keys[] = {Key::LeftArrow, Key::RightArrow, Key::UpArrow, Key::DownArrow, Key::Space,
                        Key::Return,    Key::LeftAlt,    Key::F,       Key::PadA};

Vector2 AnyPoint(RandomGenerator& random) { return Scale({random.Value(), random.Value()}, Screen::Size()); }

void HoldAnyKey(Driver& driver, RandomGenerator& random) {
    const Key key = Keys[random.Range(0, static_cast<int>(std::size(Keys)))];
    Input::Inject(KeyEvent{key, true});
    driver.Step(random.Range(1, 30));
    Input::Inject(KeyEvent{key, false});
}

void DoAnything(Driver& driver, RandomGenerator& random) {
    const int roll = random.Range(0, 100);
    const Vector2 point = AnyPoint(random);
    if (roll < 60) return driver.Tap(point);
    if (roll < 65) {
        Input::InjectTap(AnyPoint(random), 1);  // a second finger
        return driver.Tap(point);
    }
    if (roll < 80) return driver.Swipe(point, AnyPoint(random));
    if (roll < 95) return HoldAnyKey(driver, random);
    if (roll < 99) return driver.Press(Key::Escape);
    driver.Interrupt();
}

}  // namespace

void PlayMonkey(Driver& driver) {
    RandomGenerator random(driver.Options().seed);  // its own, which leaves the game's sequence alone
    driver.Launch();
    while (driver.HasTimeLeft()) {
        DoAnything(driver, random);
        driver.Step(random.Range(0, 12));
        if (driver.HasQuit()) driver.Launch();
    }
    driver.Shot("end");
}
