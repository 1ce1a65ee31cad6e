/// Lists every achievement, and scrolls to those whose reward is waiting.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

class Screen_Achievements : public ScreenBase {
public:
    static constexpr float AUTO_SCROLL_SPEED = 0.25f;  // lengths of the list per second

    static void Describe(engine::Type<Screen_Achievements>& type);

    void OnBack();
    void OnNextClaimable();
    void ClearButtons();

    engine::Ref<engine::Text> _globalStudsLabel;

protected:
    void OnWake() override;
    void OnShowScreen() override;
    void OnExitScreen() override;
    void OnFrame() override;

private:
    void OnRewardCollected(engine::Ref<AAchievement> achievement);
    void ShowStanding();
    void CreateButtons();
    engine::Routine AnimateRewards();
    void UpdateAutoScroll();

    engine::Ref<engine::SceneObject> _achievementButtonPrefab;
    engine::Ref<engine::ScrollView> _scrollRect;
    engine::Ref<engine::SceneObject> _scrollviewerContent;
    engine::Ref<engine::SceneObject> _nextClaimableButton;  // shown while a reward is waiting

    std::vector<engine::Ref<AchievementButton>> _achiButtons;
    engine::RoutineHandle _rewardRoutine;
    engine::Ref<AchievementButton> _targetButton;
    float _lastScrollDirection = 0;
};
