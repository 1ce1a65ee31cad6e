/// Shows the player's level and experience, and counts them up.
#pragma once

#include "progression/WidgetParts.h"

class XpBar : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr char ANIM_NAME_APPEAR[] = "XpBarAppear";
    static constexpr char ANIM_NAME_LEVEL_UP[] = "XpBarLevelUp";

    static void Describe(engine::Type<XpBar>& type);

    void Set(int level, int xp);
    void SetXPLabel(int curr, int tot);
    void ForceNextLevel();

    void AnimateIn();
    void ResetAnimateIn();
    void SetShownInstant();
    void PlayLevelUpAnim(int newLevel);
    /// An event of the level-up clip.
    void OnLevelUpAnimNumberLanded();
    /// Only stops the sound; true does nothing.
    void SetTickSFXPlaying(bool playing);
    /// Counts up level by level.
    engine::Routine Tween(int toLevel, int toXp, Action onTickStart, Action onTickEnd, Action onUpdateBlindBag);

private:
    void OnWake() override;
    void OnStart() override;
    void SetFill(float fraction);

    engine::Ref<engine::Text> _xpLabel;
    engine::Ref<engine::Text> _levelLabel;
    engine::Ref<engine::Text> _levelLabelOld;
    engine::Ref<engine::Image> _barFill;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Ref<engine::AudioSource> _studsTickAudioSource;
    int _barFillMaxWidth = 1240;
    int _level = 1;
    int _previousLevel = 99999;
    int _xp = 0;
    Action _onLevelUpAnimNumberLanded;
};
