/*
 * Ranks the player's high score among the stored entries each time the screen is shown. The rows
 * are built twice, for portrait and for landscape, so that turning the device only switches which
 * set is active. The location that opened the screen decides between the navigation for after a
 * ride and the one for the menu. The button handlers restart the game where there is one, and then
 * follow a named link of the flow.
 */
#include "screens/results/Screen_Leaderboard.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "flow/FlowFacade.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;

namespace {

// Entries past the tenth get no row, but the player's own panel still shows their rank.
constexpr size_t RowCount = 10;

}  // namespace

void Screen_Leaderboard::Describe(Type<Screen_Leaderboard>& type) {
    type.Base<ScreenBase>()
        .Field("_leaderboardPanel", &Screen_Leaderboard::_leaderboardPanel)
        .Field("_gridPortrait", &Screen_Leaderboard::_gridPortrait)
        .Field("_gridLandscape", &Screen_Leaderboard::_gridLandscape)
        .Field("_portraitGrid", &Screen_Leaderboard::_portraitGrid)
        .Field("_landscapeGrid", &Screen_Leaderboard::_landscapeGrid)
        .Field("_playerPanel", &Screen_Leaderboard::_playerPanel)
        .Field("_playerPanelLandscape", &Screen_Leaderboard::_playerPanelLandscape)
        .Field("_navigationFromGame", &Screen_Leaderboard::_navigationFromGame)
        .Field("_navigationFromMenu", &Screen_Leaderboard::_navigationFromMenu)
        .Field("BackHolder", &Screen_Leaderboard::BackHolder)
        .Field("_kuboLoginPopUp", &Screen_Leaderboard::_kuboLoginPopUp);
    type.Method("OnBack", &Screen_Leaderboard::OnBack)
        .Method("OnRetryClicked", &Screen_Leaderboard::OnRetryClicked)
        .Method("OnContinueClicked", &Screen_Leaderboard::OnContinueClicked);
}

void Screen_Leaderboard::OnRegisterScreen() {
    ScreenBase::OnRegisterScreen();
    FlowFacade::AddLocationHandler(this);
}

// Only "LeaderboardAfterGame" brings up the navigation of a finished ride; any other location
// counts as the menu and gets the back button's holder. The location itself is left unchanged,
// though it could be altered through the reference.
void Screen_Leaderboard::ChangeLocation(const std::string&, std::string& current, const std::string&, const JsonPtr&,
                                        const JsonPtr&) {
    Log::Info("Location: " + current);
    const bool isAfterGame = current == "LeaderboardAfterGame";
    Show(_navigationFromGame, isAfterGame);
    Show(_navigationFromMenu, !isAfterGame);
    Show(BackHolder, !isAfterGame);
}

void Screen_Leaderboard::OnInitialise() {
    ScreenBase::OnInitialise();
    Show(_kuboLoginPopUp, false);
    SetCanvasScalesToRewardConfiguration(false);
}

void Screen_Leaderboard::SetCanvasScalesToRewardConfiguration(bool rewardConfig) {
    _matchWidthOrHeightLandscape = 1;
    _matchWidthOrHeightPortrait = rewardConfig ? 1 : 0;
}

void Screen_Leaderboard::OnShowScreen() {
    ScreenBase::OnShowScreen();
    _hasRewardScreenBeenShown = false;
    // Must come before the rows and the player panels, which read the _leaderboadData and
    // _playerData that it fills.
    BuildTable();
    RebuildRows(_panelsPortrait, _gridPortrait);
    RebuildRows(_panelsLandscape, _gridLandscape);
    _playerPanel->Init(_playerData);
    _playerPanelLandscape->Init(_playerData);
    ApplyOrientation();
}

// Works on a copy, so adding the player does not touch the facade's entries. The position 11 given
// to the player is overwritten by the loop below, once the order is known.
void Screen_Leaderboard::BuildTable() {
    _leaderboadData = LeaderboardFacade::_pInstance()->_pLeaderboardEntries();
    _leaderboadData.push_back({Localised("You.Leaderboard"), GameController::_pInstance()->_pHighScore(), 11, true});
    // The player was added last and the sort is stable, so a tie ranks them behind the stored
    // entry: with 900 and 500 stored, a player at 500 comes third.
    std::ranges::stable_sort(_leaderboadData, std::greater(), &LeaderboardData::_score);
    int position = 0;
    for (LeaderboardData& entry : _leaderboadData) {
        entry._position = ++position;
        if (entry._isPlayer) _playerData = entry;
    }
}

// Builds ten rows whatever the table holds and deactivates those without an entry: seven stored
// entries and the player leave two inactive. The list is emptied before the old rows are
// destroyed, so it never holds them afterwards.
void Screen_Leaderboard::RebuildRows(Panels& rows, Ref<SceneObject> grid) {
    for (const auto row : std::exchange(rows, {})) DestroyNow(row->Owner());
    for (size_t i = 0; i < RowCount; i++) {
        const auto row = Instantiate(_leaderboardPanel, grid)->GetComponent<LeaderboardPanel>();
        const bool hasEntry = i < _leaderboadData.size();
        if (hasEntry) row->Init(_leaderboadData[i]);
        row->Owner()->SetActive(hasEntry);
        rows.push_back(row);
    }
}

void Screen_Leaderboard::ApplyOrientation() {
    const bool isPortrait = Screen::IsPortrait();
    _playerPanel->Owner()->SetActive(isPortrait);
    _portraitGrid->SetActive(isPortrait);
    _playerPanelLandscape->Owner()->SetActive(!isPortrait);
    _landscapeGrid->SetActive(!isPortrait);
}

void Screen_Leaderboard::OnFrame() {
    ScreenBase::OnFrame();
    // The rows need no rebuilding here, since both sets were filled when the screen was shown.
    if (ScreenRatioChanged()) ApplyOrientation();
}

void Screen_Leaderboard::OnBack() { ClickAndFollow("Back"); }

void Screen_Leaderboard::OnRetryClicked() {
    PlayClick();
    // There may be no game when the screen was opened from the menu.
    if (const auto game = GameController::_pInstance()) game->Restart(true);
    Report("STARTGAME_ORIENTATION", {{"startOrient", OrientationName()}});
    ReportLevelAndRaces();
    Follow("Retry");
}

void Screen_Leaderboard::OnContinueClicked() {
    PlayClick();
    const auto game = GameController::_pInstance();
    if (game) game->Restart(false);
    // "Upgrade" needs a game, the Kid state and a distance that has reached the threshold, where
    // exactly reaching it is enough. In any other case the ride continues through "Continue".
    const bool hasOutgrownBand = game && IsFlowState(FlowController::EFlowState::Kid) &&
                                 game->Distance >= ControllerGameFeatures::_pDistanceBeforeAdvanced();
    Follow(hasOutgrownBand ? "Upgrade" : "Continue");
}
