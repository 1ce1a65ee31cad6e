#include "playtest/ShownReferee.h"

#include <fmt/ranges.h>

#include <memory>

#include "engine/platform/Screen.h"
#include "playtest/Driver.h"
#include "playtest/Shown.h"
#include "progression/widgets/MissionButton.h"
#include "ride/studs/StudsManager.h"
#include "screens/hud/Screen_HUD.h"

using namespace engine;

namespace {

// A screen writes its figures in its own step of the frame, and the state may move after it in the same frame: a
// figure may read as the state did in the frame before, and may be wrong in so many frames in a row as a screen comes
// up or a bar is measured.
constexpr int MaxFramesOff = 3;
constexpr const char* StudsCounter = "studs collected in the ride";

struct Watch {
    // Of the figures read in the last frame, by screen and what; the next frame's are made in the others.
    std::map<std::string, std::string> meantBefore, meantNow;
    std::map<std::string, int> framesOff, framesOffNow;
    // A stud collected while the mission toast covers the HUD's counter, in landscape, leaves the counter as it was
    // until the next one.
    bool isStudsCounterCovered = false;
};

std::map<std::string, int>& Counts() {
    static std::map<std::string, int> counts;
    return counts;
}

bool IsToastOverTheStudsCounter() {
    const auto hud = Screen_HUD::_pInstance();
    if (!hud || Screen::Width() <= Screen::Height()) return false;
    const auto toasts = hud->Owner()->GetComponentsInChildren<MissionButton>();
    return std::ranges::any_of(toasts, [](Ref<MissionButton> toast) { return toast->_pIsShowing(); });
}

/// A figure that was not read in the last frame, as on a screen that has just come up, starts afresh.
void Judge(Watch& watch) {
    watch.meantNow.clear();
    watch.framesOffNow.clear();
    for (const Figure& figure : ShownFigures()) {
        if (figure.what == StudsCounter && watch.isStudsCounterCovered) continue;
        const std::string key = figure.screen + ": " + figure.what;
        const auto before = watch.meantBefore.find(key);
        const bool agrees = Agrees(figure) || (before != watch.meantBefore.end() && Reads(figure, before->second));
        watch.meantNow[key] = figure.meant;
        if (agrees) {
            ++Counts()[figure.screen];
        } else if ((watch.framesOffNow[key] = watch.framesOff[key] + 1) >= MaxFramesOff) {
            throw Stuck(fmt::format("{} shows {} as '{}', where the game has '{}'", figure.screen, figure.what,
                                    figure.shown, figure.meant));
        }
    }
    std::swap(watch.meantBefore, watch.meantNow);
    std::swap(watch.framesOff, watch.framesOffNow);
}

}  // namespace

void RefereeWhatIsShown(Driver& driver) {
    const auto watch = std::make_shared<Watch>();
    StudsManager::_onStudsCollected().Add(
        [watch](int) { watch->isStudsCounterCovered = IsToastOverTheStudsCounter(); });
    driver.Watch([watch] { Judge(*watch); });
}

const std::map<std::string, int>& FiguresCheckedSoFar() { return Counts(); }

void ExpectEveryScreenChecked() {
    std::vector<std::string> unchecked;
    for (const char* screen : ScreensRead) {
        if (!Counts().contains(screen)) unchecked.emplace_back(screen);
    }
    std::vector<std::string> counts;
    for (const auto& [screen, count] : Counts()) counts.push_back(fmt::format("{} {}", screen, count));
    fmt::print("Figures read as the game has them: {}\n", fmt::join(counts, ", "));
    Expect(unchecked.empty(),
           fmt::format("the figures of every screen checked, {} among them", fmt::join(unchecked, ", ")));
}
