/// The screen of a ride: it collects the touch controls and shows health, stars, energy, distance and studs.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

class AnimSwapSprite;
class Screen_Ftue;
class UIBarController;
class UIBulletController;

class Screen_HUD : public ScreenBase {
public:
    static constexpr float TIME_SINCE_LAST_SPECIAL_USE_TO_SHOW_HINT = 300;  // seconds
    static constexpr const char* PLAYER_PREFS_KEY__TIMES_SEEN_SPECIAL_HINT = "TimesSeenSpecialHint";
    static constexpr const char* DISTANCE_KEY = "Text.Distance";

    static void Describe(engine::Type<Screen_HUD>& type);

    static engine::Ref<Screen_HUD> _pInstance();

    /// -1 for left, 1 for right, 0 for both or neither.
    float _pSteeringInput() const { return (_isHoldingDownRight ? 1.f : 0.f) - (_isHoldingDownLeft ? 1.f : 0.f); }
    // Each press is seen by one read.
    bool ReadWantMelee() { return std::exchange(_hasPressedMelee, false); }
    bool ReadWantRanged() { return std::exchange(_hasPressedRanged, false); }
    bool ReadWantSpecial() { return std::exchange(_hasPressedSpecial, false); }
    void ResetInputs();

    void OnLeftDown() { _isHoldingDownLeft = true; }
    void OnLeftUp() { _isHoldingDownLeft = false; }
    void OnRightDown() { _isHoldingDownRight = true; }
    void OnRightUp() { _isHoldingDownRight = false; }
    void OnKatana() { _hasPressedMelee = true; }
    void OnShuriken() { _hasPressedRanged = true; }
    void OnSpecial() { _hasPressedSpecial = true; }
    void OnTargetPressed();
    void OnPause();
    void ToggleGyro();

    /// The player's bike has been given its input module.
    void OnPlayerInputSet();
    void UpdateControlsOnScreen();
    void SetupBars();
    /// The point of the world that lies behind the stud counter.
    engine::Vector3 GetWorldStudFloatDestination() const;

    bool _pEnergyBarIndicating() const { return _energyBarIndicating; }
    void _pEnergyBarIndicating(bool value);
    int _pTimesEverSeenSpecialHint() const;
    void _pTimesEverSeenSpecialHint(int value);

protected:
    void OnWake() override;
    void OnFrame() override;
    void OnShowScreen() override;
    void OnExitScreen() override;

private:
    void UpdateTargetButton();
    void CreateMissionButton();
    void MissionToastPopup(engine::Ref<AMission> mission);
    void SetEnergyBarSwipeHintVisible(bool isVisible);
    void DisableEnergyBarSwipeHint() { SetEnergyBarSwipeHintVisible(false); }

    void OnMissionCompleted(engine::Ref<AMission> mission) { MissionToastPopup(mission); }
    void OnMissionProgressMilestone(engine::Ref<AMission> mission, float) { MissionToastPopup(mission); }
    /// Shows nothing: the time bonus is never awarded.
    void OnTimeAwarded(float /*time*/, engine::Vector3 /*worldPos*/) {}
    void OnStudCollected(int numCollected);
    void OnTargetAcquired();
    void GyroUpdated();
    /// Minimised, or another window took the focus.
    void OnWindowLeft(bool isLeft);

    engine::Ref<engine::SceneObject> _controlsRoot;
    engine::Ref<engine::Text> _distanceLabel;
    engine::Ref<engine::Text> _studDisplayLabel;
    engine::Ref<engine::ClipPlayer> _studDisplayActivateAnim;
    engine::Ref<engine::SceneObject> _missionToastPrefab;
    engine::Ref<engine::SceneObject> _missionToastContainer_Landscape;
    engine::Ref<engine::ClipPlayer> _energyBarPulse;
    engine::Ref<engine::CanvasGroup> _canvasGrpTargetBtn;
    engine::Ref<UIBarController> _energyBar;
    engine::Ref<UIBarController> _healthBar;
    engine::Ref<UIBulletController> _bulletController;
    engine::Ref<engine::ClipPlayer> _animFireButton;
    engine::Ref<AnimSwapSprite> _swapSprite;

    bool _isHoldingDownLeft = false;
    bool _isHoldingDownRight = false;
    bool _hasPressedMelee = false;
    bool _hasPressedRanged = false;
    bool _hasPressedSpecial = false;
    engine::Ref<Screen_Ftue> _ftueScreenController;
    engine::Ref<MissionButton> _missionToast;
    bool _energyBarIndicating = false;
};
