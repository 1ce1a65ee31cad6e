/// Shows the ten best distances and the player's rank, after a ride or from the menu.
#pragma once

#include "flow/chart/ILocationHandler.h"
#include "screens/results/Leaderboard.h"
#include "ui/screens/ScreenBase.h"

// As a screen it rebuilds its table on each show; as a location handler it picks its navigation
// from the current location.
class Screen_Leaderboard : public ScreenBase, public ILocationHandler {
public:
    static void Describe(engine::Type<Screen_Leaderboard>& type);

    void OnBack();
    void OnRetryClicked();
    void OnContinueClicked();
    void SetCanvasScalesToRewardConfiguration(bool rewardConfig);

    void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                        const JsonPtr& linkData, const JsonPtr& currentLocationData) override;
    int locationChangePriority() const override { return 5; }

protected:
    void OnRegisterScreen() override;
    void OnInitialise() override;
    void OnShowScreen() override;
    void OnFrame() override;

private:
    using Panels = std::vector<engine::Ref<LeaderboardPanel>>;

    // Fills _leaderboadData in descending order of score, numbers it from 1 and copies the
    // player's entry to _playerData.
    void BuildTable();
    void RebuildRows(Panels& rows, engine::Ref<engine::SceneObject> grid);
    void ApplyOrientation();

    // Instantiated once for a row, so it must carry a LeaderboardPanel component.
    engine::Ref<engine::SceneObject> _leaderboardPanel;
    // The two grids here are the parents of the rows, while _portraitGrid and _landscapeGrid are
    // the objects switched on and off with the orientation.
    engine::Ref<engine::SceneObject> _gridPortrait;
    engine::Ref<engine::SceneObject> _gridLandscape;
    engine::Ref<engine::SceneObject> _portraitGrid;
    engine::Ref<engine::SceneObject> _landscapeGrid;
    engine::Ref<LeaderboardPanel> _playerPanel;
    engine::Ref<LeaderboardPanel> _playerPanelLandscape;
    engine::Ref<engine::SceneObject> _navigationFromGame;
    engine::Ref<engine::SceneObject> _navigationFromMenu;
    engine::Ref<engine::SceneObject> BackHolder;
    engine::Ref<engine::SceneObject> _kuboLoginPopUp;

    Panels _panelsPortrait;
    Panels _panelsLandscape;
    std::vector<LeaderboardData> _leaderboadData;
    // A copy with the final rank, kept apart so that it can be shown even when the player is
    // outside the ten rows.
    LeaderboardData _playerData;
    bool _hasRewardScreenBeenShown = false;
};
