/*
 * Turns a widget's path into a point on the screen and taps it through the driver. FindWidgets
 * gathers the visible matches from the screens that are up, Reach takes the first of them that has
 * a tap point, and the functions below build on these two. No result is kept between calls, so
 * each answer holds for that moment alone.
 */
#include "playtest/Screens.h"

#include <ranges>

#include "engine/gui/Widgets.h"
#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

// Without a facade the list is empty, so lookups find nothing and waits go on.
ScreenFacade::ScreenList ActiveScreens() {
    const auto screens = Facades<ScreenFacade>::Instance();
    return screens ? screens->GetCurrentlyActiveScreens() : ScreenFacade::ScreenList();
}

std::vector<Ref<SceneObject>> FindWidgets(const std::string& path) {
    std::vector<Ref<SceneObject>> found;
    const size_t slash = path.find('/');
    const auto screens = ActiveScreens();
    for (const auto screen : screens | std::views::reverse) {
        for (auto object : screen->Owner()->Hierarchy(Inactive::Skip)) {
            // Without a slash, substr(0, npos) is the whole path. "Bag/Open" needs an object named
            // "Bag", whose child "Open" is then taken.
            if (object->Name() != path.substr(0, slash)) continue;
            if (slash != path.npos) object = object->FindChild(path.substr(slash + 1));
            if (object && object->IsActiveInHierarchy()) found.push_back(object);
        }
    }
    return found;
}

// Unlike FindWidget, it passes over a visible widget that has no tap point and tries the next
// match.
std::optional<Vector2> Reach(const std::string& path) {
    for (const auto widget : FindWidgets(path)) {
        if (const auto point = Widgets::TapPoint(widget)) return point;
    }
    return std::nullopt;
}

}  // namespace

bool IsShowing(const std::string& screen) {
    return std::ranges::any_of(ActiveScreens(),
                               [&](auto active) { return active && active->_pScreenName() == screen; });
}

void AwaitScreen(Driver& driver, const std::string& screen) {
    driver.WaitUntil(screen, [&] { return IsShowing(screen); });
    driver.Results().screens.insert(screen);
    driver.Wait(0.6);
}

void LookAt(Driver& driver, const std::string& screen) {
    AwaitScreen(driver, screen);
    driver.Shot(screen);
}

Ref<SceneObject> FindWidget(const std::string& path) {
    const auto found = FindWidgets(path);
    return found.empty() ? nullptr : found.front();
}

bool CanReach(const std::string& path) { return Reach(path).has_value(); }

Vector2 PointOf(const std::string& path) {
    if (const auto point = Reach(path)) return *point;
    throw Stuck("Cannot reach " + path);
}

void TapWidget(Driver& driver, const std::string& path) {
    driver.WaitUntil(path + " within reach", [&] { return CanReach(path); });
    // The point is looked up again after the wait, so a widget that has moved meanwhile is tapped
    // where it is now.
    driver.Tap(PointOf(path));
}

Vector2 ScreenPoint(float x, float y) { return Scale({x, y}, Screen::Size()); }

void SwipeAlongBag(Driver& driver) {
    const Vector2 middle = Screen::Size() / 2;
    // Offsets are shares of the shorter side, which keeps the stroke's shape in either
    // orientation: at 1000 by 2000 it runs from (280, 1190) to (800, 1190).
    const float side = std::min(Screen::Size().x, Screen::Size().y);
    driver.Swipe(middle + Vector2(-0.22f, 0.19f) * side, middle + Vector2(0.3f, 0.19f) * side, 0.5);
}
