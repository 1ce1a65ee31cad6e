/// The row that shows one mission: its description, reward and progress.
#pragma once

#include "engine/base/Enum.h"
#include "progression/WidgetParts.h"

class AMission;

class MissionButton : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EBackgroundPanelMode, Normal, HUD);

    static constexpr char ANIM_NAME_APPEAR[] = "MissionButtonAppear";
    static constexpr char ANIM_NAME_DISAPPEAR[] = "MissionButtonDisappear";
    static constexpr char ANIM_NAME_COMPLETE[] = "MissionButtonComplete";
    static constexpr float DEFAULT_PROGRESS = -1;
    // Seconds between the rows of a list.
    static constexpr float ANIMATE_IN_TIME_OFFSET__RESULTS = 0.4f;
    static constexpr float ANIMATE_IN_TIME_OFFSET__MISSIONS = 0.2f;

    static void Describe(engine::Type<MissionButton>& type);

    void Init(engine::Ref<AMission> mission, bool doAnimateIn = false, float animateInDelay = 0);
    bool _pIsShowing() const { return _isShowing; }
    /// Every mode shows the HUD's panel.
    void _pBackgroundPanelMode(EBackgroundPanelMode mode);
    float _pBarFill() const { return _barFill; }
    void _pBarFill(float value);
    /// The bar, and the look that goes with it.
    void SetProgress(float progress);

    void AnimateIn(float delay = 0);
    void AnimateOut(float delay = 0);
    void ResetAnimateIn();
    void SetShownInstant();
    engine::Routine TweenProgress(float target, float duration);
    void PlayCompleteAnim();
    /// Swaps the mission, once its countdown allows; a mission under way is swapped only when the player confirms.
    void OnRemovePressed();
    /// Swaps the mission at once.
    void Replace();
    /// Greys the swap button, on a row that has one, while no swap is allowed.
    void SetRemovable(bool isRemovable);
    engine::Ref<AMission> _pMission() const { return _mission; }

private:
    void OnWake() override;
    void ShowLook(bool isComplete);
    engine::Routine Appear(float delay);
    engine::Routine Disappear(float delay);

    engine::Ref<engine::SceneObject> _containerInProgress;
    engine::Ref<engine::SceneObject> _containerComplete;
    std::vector<engine::Ref<engine::Text>> _missionName;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _reward;
    engine::Ref<engine::Image> _progressBarBg;
    engine::Ref<engine::Image> _progressBarGlow;
    engine::Ref<engine::RectTransform> _progressBarFill;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::Image> _bgPanelNormal;
    engine::Ref<engine::Image> _bgPanelHUD;
    engine::Ref<engine::SceneObject> _barGlow;
    engine::Ref<engine::Button> _removeButton;

    engine::Ref<AMission> _mission;
    float _barFill = 0;
    bool _isShowing = false;
    engine::RoutineHandle _appearRoutine;
    engine::RoutineHandle _disappearRoutine;
};
