/// Pays for a finished ride, and then counts the rewards up on the screen.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

// Showing the screen pays and starts the count-up; closing it stops the routines and moves the
// missions on. Code that needs the missions of the ride has to run between the two.
class Screen_Results : public ScreenBase {
public:
    using Missions = std::vector<engine::Ref<AMission>>;

    static void Describe(engine::Type<Screen_Results>& type);

    /// Set, the next show pays the last award again in place of a settlement.
    static bool& _cameFromWatchAd();
    static bool& _cameFromWatchAd_Reward();
    /// From channels of 0 to 255.
    static engine::Color ConvertColor(int r, int g, int b, int a);

    // Takes completed missions into account only, and changes neither the wallet nor the missions.
    int GetTotalStudsEarned(int studsCollected, const Missions& missions, float distance, bool doubleStuds) const;

    void OnNextPressed();
    void OnBlindBagPressed();
    // This and the next two do nothing when called.
    void OnDoubleStudsPressed() {}
    void DisplayDoubleStudsButton() {}
    void SetStudsTickSFXPlaying(bool /*isPlaying*/) {}
    // The mode is ignored: the same layout is activated for any value.
    void SetActiveContainer(int mode);
    void CheckForFTUE();
    engine::Routine Anim_DoubleStuds(float delay);

protected:
    void OnShowScreen() override;
    void OnScreenExitComplete() override;

private:
    void OnShowScreen_Advanced();
    void OnShowScreen_AfterAdvert();
    void ReportRide();
    void CreateMissionButtons(const Missions& missions);

    // The missions are taken by value because a routine outlives the call that starts it; a
    // reference to the caller's local list would dangle after the first wait.
    engine::Routine CountRewards(int distance, int studsAtStart, int studsCollected, Missions missions);
    engine::Routine CountStuds(int amount);
    engine::Routine CountDistance(int distance);
    engine::Routine CountMissions(Missions missions);
    // Runs beside CountRewards and ends it on a press, so the two must keep separate handles.
    engine::Routine WatchForSkip(int finalWallet, int finalAward, int finalDistance, Missions missions);
    engine::Routine ShowButtons();

    void _pDistanceLabelValue(int value);
    int _pGlobalStudsLabelValue() const { return _globalStudsLabelValue; }
    void _pGlobalStudsLabelValue(int value);
    int _pStudsAwardedLabelValue() const { return _studsAwardedLabelValue; }
    void _pStudsAwardedLabelValue(int value);

    float _distanceToStudsConversion = 0.05f;  // studs for a metre
    engine::Ref<engine::SceneObject> _layoutAdv;
    engine::Ref<engine::SceneObject> _darkOverLay;
    engine::Ref<engine::Text> _globalStudsLabel;
    engine::Ref<engine::Text> _earnedStudsLabel;
    engine::Ref<engine::Text> _distanceLabel;
    engine::Ref<engine::ClipPlayer> _animStudsEarned;
    engine::Ref<engine::ClipPlayer> _animDistance;
    engine::Ref<engine::ClipPlayer> _animStudsEarnedAttention;
    engine::Ref<engine::ClipPlayer> _animNextButton;
    engine::Ref<engine::ClipPlayer> _animBlindBagButton;
    engine::Ref<engine::SceneObject> _missionButtonPrefab;
    // Their number limits how many missions are shown.
    std::vector<engine::Ref<engine::SceneObject>> _missionContainers;

    /// The missions of the ride shown, as they were before the completed ones were replaced.
    Missions _rideMissions;
    std::vector<engine::Ref<MissionButton>> _missionButtons;
    // Outlives the closing of the screen, which clears only the label's text, because a show after
    // an advert pays this number.
    int _studsAwardedLabelValue = 0;
    int _globalStudsLabelValue = 0;
    // The wallet as it was before the ride, to which the wallet label adds the award shown.
    int _globalStudsBeforeRewards = 0;
    // One slot for each routine that is started on its own, so that it can be stopped by itself or
    // on exit.
    engine::RoutineHandle _countingRoutine;
    engine::RoutineHandle _skipRoutine;
    engine::RoutineHandle _buttonRoutine;
};
