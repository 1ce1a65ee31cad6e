#include "playtest/Figures.h"

#include <cctype>

#include "actors/bike/ActorLogicBike.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/Text.h"
#include "playtest/Driver.h"
#include "playtest/Screens.h"
#include "playtest/Tally.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"

using namespace engine;

namespace {

struct Shown {
    int walletAtStart = 0;
    float dimmedNext = -1;  // the alpha of the results' way on as they came up
    bool hasSeenResults = false;
    bool hasSeenLeaderboard = false;
    int framesOfHud = 0;  // in a row, of the ride's screen up while the player rides
    float lastDistance = 0;
};

constexpr int FramesBetweenHudReads = 60;

int Wallet() { return StudsManager::_pInstance()->_pStuds(); }

/// The number in a label, whatever separates its thousands; none without a label or a digit.
std::optional<long> NumberIn(const std::string& path) {
    const auto widget = FindWidget(path);
    const auto label = widget ? widget->GetComponent<Text>() : nullptr;
    if (!label) return std::nullopt;
    std::string digits;
    for (const char c : label->GetText()) {
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    }
    return digits.empty() ? std::nullopt : std::optional(std::stol(digits));
}

void ExpectShown(const std::string& path, const std::string& what, long expected, long tolerance = 0) {
    const auto shown = NumberIn(path);
    Expect(shown && std::abs(*shown - expected) <= tolerance,
           fmt::format("{} shows {} {}, not {}", path, what, expected, shown ? std::to_string(*shown) : "nothing"));
}

/// The results light up their way on once they have counted, or once the count is skipped; the figures are final then.
bool HasCounted(Shown& shown) {
    const auto next = IsShowing("Screen_Results") ? FindWidget("Next") : nullptr;
    const auto group = next ? next->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return false;
    if (shown.dimmedNext < 0) shown.dimmedNext = group->Alpha();
    return group->Alpha() > shown.dimmedNext;
}

void ReadResults(const Summary& summary, Shown& shown) {
    if (shown.hasSeenResults || !HasCounted(shown)) return;
    shown.hasSeenResults = true;
    if (summary.ridesSeen.empty() || !summary.ridesSeen.back().hasEnded) return;
    // The label counts whole metres of what was ridden.
    ExpectShown("Distance/Value", "the distance ridden", static_cast<long>(summary.ridesSeen.back().distance));
    ExpectShown("Earned/Value", "the studs that the ride paid", Wallet() - shown.walletAtStart);
    ExpectShown("Wallet/Amount", "the wallet", Wallet());
}

/// Now and then, as a glance at the screen would, once the ride's screen has been up for a moment; the label may lag
/// a frame behind the ride.
void ReadHud(Shown& shown) {
    const auto ride = GameController::_pInstance();
    const float lastDistance = std::exchange(shown.lastDistance, ride ? ride->Distance : 0);
    const bool isUp =
        IsRiding() && !ride->Player->_pIsDead() && IsShowing("Screen_HUD") && !IsShowing("Screen_Results");
    shown.framesOfHud = isUp ? shown.framesOfHud + 1 : 0;
    if (shown.framesOfHud < FramesBetweenHudReads || shown.framesOfHud % FramesBetweenHudReads != 0) return;
    if (!FindWidget("Distance")) return;  // hidden while the tutorial teaches
    const float travelled = std::abs(ride->Distance - lastDistance);
    ExpectShown("Distance", "the distance ridden", std::lround(ride->Distance), std::lround(travelled) + 1);
}

void ReadLeaderboard(Shown& shown) {
    if (!IsShowing("Screen_Leaderboard")) {
        shown.hasSeenLeaderboard = false;
        return;
    }
    if (shown.hasSeenLeaderboard) return;
    const char* row = FindWidget("PlayerCard") ? "PlayerCard/Score" : "PlayerRow/Score";
    if (!FindWidget(row)) return;
    shown.hasSeenLeaderboard = true;
    // In the same whole metres as the results.
    ExpectShown(row, "the best distance", static_cast<long>(GameController::_pInstance()->_pHighScore()));
}

}  // namespace

void WatchFigures(Driver& driver) {
    const auto shown = std::make_shared<Shown>();
    GameController::_pOnGameRunStart().Add([shown] {
        shown->walletAtStart = Wallet();
        shown->hasSeenResults = false;
        shown->dimmedNext = -1;
    });
    driver.Watch([shown, &summary = driver.Results()] {
        ReadHud(*shown);
        ReadResults(summary, *shown);
        ReadLeaderboard(*shown);
    });
}
