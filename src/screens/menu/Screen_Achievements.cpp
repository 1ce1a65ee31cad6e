/*
 * Builds one button per achievement when shown and destroys them on exit. ShowStanding refreshes
 * the wallet and the claim button, both on showing and after a reward is collected.
 * OnNextClaimable picks a target button, and OnFrame then scrolls towards it a little at a time
 * until UpdateAutoScroll drops the target, so a set _targetButton is what marks a scroll in
 * progress.
 */
#include "screens/menu/Screen_Achievements.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/TimingExtensions.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/ScrollView.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/widgets/AchievementButton.h"
#include "screens/ScreenActions.h"
#include "ui/screens/CustomUICamera.h"

using namespace engine;
using namespace ScreenActions;

namespace {

/// In pixels; negative above the middle of the screen.
float DistanceBelowMiddle(Ref<AchievementButton> button) {
    // On a screen 1080 pixels high the middle is 540: a button at y 400 gives 140, one at y 700
    // gives -160.
    const int middle = Screen::Height() / 2;
    return middle - CustomUICamera::_pInstance()->_camera->WorldToScreenPoint(button->Owner()->Position()).y;
}

}  // namespace

void Screen_Achievements::Describe(Type<Screen_Achievements>& type) {
    type.Base<ScreenBase>()
        .Field("_achievementButtonPrefab", &Screen_Achievements::_achievementButtonPrefab)
        .Field("_globalStudsLabel", &Screen_Achievements::_globalStudsLabel)
        .Field("_scrollRect", &Screen_Achievements::_scrollRect)
        .Field("_scrollviewerContent", &Screen_Achievements::_scrollviewerContent)
        .Field("_nextClaimableButton", &Screen_Achievements::_nextClaimableButton);
    type.Method("OnBack", &Screen_Achievements::OnBack)
        .Method("OnNextClaimable", &Screen_Achievements::OnNextClaimable);
}

void Screen_Achievements::OnWake() {
    ScreenBase::OnWake();
    AAchievement::_onRewardCollected().Add(this, &Screen_Achievements::OnRewardCollected);
}

// A reward just paid changes the wallet, and may leave nothing more to claim.
void Screen_Achievements::OnRewardCollected(Ref<AAchievement>) { ShowStanding(); }

void Screen_Achievements::ShowStanding() {
    _globalStudsLabel->SetText(StudsText(Wallet()));
    Show(_nextClaimableButton, AchievementsFacade::_pInstance()->_pRewardsToCollectCounter() > 0);
}

void Screen_Achievements::OnShowScreen() {
    ScreenBase::OnShowScreen();
    ShowStanding();
    // The buttons must exist before the routine starts, as it walks _achiButtons to find what to
    // animate.
    CreateButtons();
    Extensions_QXVPTM::StartCoroutine(this, AnimateRewards(), _rewardRoutine);
}

void Screen_Achievements::OnExitScreen() {
    ScreenBase::OnExitScreen();
    ClearButtons();
}

void Screen_Achievements::OnFrame() {
    ScreenBase::OnFrame();
    if (_targetButton) UpdateAutoScroll();
}

void Screen_Achievements::OnBack() { ClickAndFollow("Back"); }

void Screen_Achievements::CreateButtons() {
    const auto achievements = AchievementsFacade::_pInstance();
    // Sorted before the walk, because the rows are created in the order of the chains and of the
    // achievements within them.
    achievements->SortList();
    for (const auto chain : achievements->_chains) {
        for (const auto achievement : chain->_achievements) {
            const auto button =
                Instantiate(_achievementButtonPrefab, _scrollviewerContent)->GetComponent<AchievementButton>();
            button->Init(achievement);
            _achiButtons.push_back(button);
        }
    }
}

void Screen_Achievements::ClearButtons() {
    // The references go first, so the list does not hold on to buttons whose objects are being
    // destroyed.
    _achiButtons.clear();
    Extensions::DestroyChildren(_scrollviewerContent);
}

Routine Screen_Achievements::AnimateRewards() {
    for (const auto button : _achiButtons) {
        // Only a completely filled bar is animated; the collected flag then decides between the
        // complete and the reward animation.
        if (button->_pBarFill() != 1) continue;
        if (button->_pAchievement()->_hasColletedReward) {
            button->PlayCompleteAnim();
        } else {
            button->PlayRewardAnim();
        }
    }
    co_await Seconds(0.5f);
}

// Picks the nearest waiting reward below the middle, or else the first waiting one in the list.
// With distances of -200, 300 and 120 the target goes from the first to the second and ends on the
// third. Near the bottom of the list nothing further down can be scrolled to, so the first waiting
// one is kept, which leads back up.
void Screen_Achievements::OnNextClaimable() {
    _targetButton = nullptr;
    const bool canScrollDown = _scrollRect->VerticalNormalizedPosition() > 0.01f;
    float nearest = 100000;
    for (const auto button : _achiButtons) {
        if (!button->_pAchievement()->IsRewardWaiting()) continue;
        if (!_targetButton) _targetButton = button;
        const float distance = DistanceBelowMiddle(button);
        if (canScrollDown && distance > 0 && distance < nearest) {
            nearest = distance;
            _targetButton = button;
        }
    }
    if (!_targetButton) return;
    Log::Info("Scroll to: " + _targetButton->_pAchievement()->_pDescription());
    // Cleared so that the first frame is not taken for a crossing: a -1 left from an earlier
    // scroll would end a downward one at once.
    _lastScrollDirection = 0;
}

void Screen_Achievements::UpdateAutoScroll() {
    const float direction = Sign(DistanceBelowMiddle(_targetButton));
    // The sign flips when the button passes the middle: 1 on the last frame and -1 on this one
    // means it has arrived. Testing for a flip rather than for a distance of 0 works however far
    // one frame moves the list.
    const bool hasCrossedMiddle = _lastScrollDirection == -direction;
    // A press also ends the scroll, so it does not fight the player's own dragging.
    if (Input::GetMouseButtonDown(0) || hasCrossedMiddle) {
        _targetButton = nullptr;
        return;
    }
    // The position falls towards 0 as the list goes down, hence the minus. At 0.25 per second a
    // frame of 0.02 s moves it by 0.005, from 0.5 to 0.495 for a button below the middle.
    const float position =
        Clamp01(_scrollRect->VerticalNormalizedPosition() - AUTO_SCROLL_SPEED * direction * Time::UnscaledDelta());
    _scrollRect->SetVerticalNormalizedPosition(position);
    _lastScrollDirection = direction;
    // Buttons near either end of the list may never reach the middle, so the scroll must also stop
    // there. Clamp01 yields exactly 0 or 1 at the ends, which makes the equality test work.
    if (position == 0 || position == 1) _targetButton = nullptr;
}
