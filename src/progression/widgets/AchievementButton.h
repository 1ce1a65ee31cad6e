/// The row that shows one achievement, and lets the player collect its reward.
#pragma once

#include "progression/WidgetParts.h"

class AAchievement;
class Screen_Achievements;

// The members fall into three groups: engine objects for the row's parts, the achievement that
// Init is given, and two pieces of display state, `_barFill` and `_isShowing`, that callers can
// read but not set directly.
class AchievementButton : public engine::Component {
public:
    // Lies below 0, so it cannot be confused with a real progress between 0 and 1.
    static constexpr float DEFAULT_PROGRESS = -1;
    // Clip names are plain text, so the compiler does not notice when a clip is renamed.
    static constexpr char ANIM_NAME_APPEAR[] = "AchiButtonAppear";
    static constexpr char ANIM_NAME_DISAPPEAR[] = "AchiButtonDisappear";
    static constexpr char ANIM_NAME_COMPLETE[] = "AchiButtonComplete";
    static constexpr char ANIM_NAME_REWARD[] = "AchiButtonReward";

    // Being a member, it can name the private fields below when it registers them.
    static void Describe(engine::Type<AchievementButton>& type);

    void Init(engine::Ref<AAchievement> achievement);
    engine::Ref<AAchievement> _pAchievement() const { return _achievement; }
    bool _pIsShowing() const { return _isShowing; }
    float _pBarFill() const { return _barFill; }
    // Shares its name with the getter above; passing a value is what picks this one.
    void _pBarFill(float value);
    /// The bar, and the look that goes with it.
    void SetProgress(float progress);

    void AnimateIn();
    void ResetAnimateIn();
    void AnimateOut();
    void PlayCompleteAnim();
    void PlayRewardAnim();
    engine::Routine TweenProgress(float target, float duration);
    void OnWantToCollectReward();

private:
    void OnWake() override;
    void RefreshPressable();

    engine::Ref<engine::SceneObject> _barGlow;
    engine::Ref<engine::SceneObject> _containerInProgress;
    engine::Ref<engine::SceneObject> _containerReward;
    engine::Ref<engine::SceneObject> _containerComplete;
    std::vector<engine::Ref<engine::Text>> _achievementName;
    engine::Ref<engine::Text> _progressText;
    engine::Ref<engine::Text> _textCompletedProgress;
    engine::Ref<engine::Text> _reward;
    engine::Ref<engine::Text> _rewardCollect;
    engine::Ref<engine::Image> _progressBarBg;
    engine::Ref<engine::RectTransform> _progressBarFill;
    engine::Ref<engine::ClipPlayer> _animation;

    engine::Ref<AAchievement> _achievement;
    // Reads as an empty bar until a fill is set.
    float _barFill = 0;
    bool _isShowing = false;
    engine::Ref<Screen_Achievements> _screen;
};
