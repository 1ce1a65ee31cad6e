/*
 * Shows one achievement as a row: its texts, its bar and whichever container fits its state, with
 * the animations between them. Init must come first, as it binds the achievement that the bar, the
 * button and the collecting of the reward all read. _barFill is the shared measure of the bar; it
 * is set through _pBarFill, which keeps it between 0 and 1. TweenProgress moves it over several
 * frames and, at a full bar, plays the same completion animation as collecting a reward does.
 */
#include "progression/widgets/AchievementButton.h"

#include "core/extensions/AnimationExtensions.h"
#include "core/math/Easing.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/Surroundings.h"
#include "progression/achievements/AAchievement.h"
#include "progression/widgets/ProgressRow.h"
#include "screens/ScreenActions.h"
#include "screens/menu/Screen_Achievements.h"

using namespace engine;

void AchievementButton::Describe(Type<AchievementButton>& type) {
    type.Field("_barGlow", &AchievementButton::_barGlow)
        .Field("_containerInProgress", &AchievementButton::_containerInProgress)
        .Field("_containerReward", &AchievementButton::_containerReward)
        .Field("_containerComplete", &AchievementButton::_containerComplete)
        .Field("_achievementName", &AchievementButton::_achievementName)
        .Field("_progressText", &AchievementButton::_progressText)
        .Field("_textCompletedProgress", &AchievementButton::_textCompletedProgress)
        .Field("_reward", &AchievementButton::_reward)
        .Field("_rewardCollect", &AchievementButton::_rewardCollect)
        .Field("_progressBarBg", &AchievementButton::_progressBarBg)
        .Field("_progressBarFill", &AchievementButton::_progressBarFill)
        .Field("_animation", &AchievementButton::_animation)
        .Method("OnWantToCollectReward", &AchievementButton::OnWantToCollectReward);
}

// The screen plays these straight after the row has begun to appear, which they must not cut short.
void AchievementButton::OnWake() {
    for (const char* name : {ANIM_NAME_COMPLETE, ANIM_NAME_REWARD}) _animation->State(name)->layer = 1;
}

void AchievementButton::Init(Ref<AAchievement> achievement) {
    _screen = Owner()->GetComponentInParent<Screen_Achievements>();
    // Must be set before the bar is filled below, since _pBarFill asks the achievement for its
    // status text.
    _achievement = achievement;
    for (const Ref<Text> name : _achievementName) name->SetText(achievement->_pDescription());
    _reward->SetText(ScreenActions::StudsText(achievement->_reward));
    _rewardCollect->SetText(ScreenActions::StudsText(achievement->_reward));
    _pBarFill(achievement->_pGetCompletionRatio());
    _containerInProgress->SetActive(!achievement->_isComplete);
    _containerReward->SetActive(achievement->IsRewardWaiting());
    // A complete row whose reward is still to be collected shows neither this container nor the
    // one for progress; the reward container is left to speak for it.
    _containerComplete->SetActive(achievement->_isComplete && achievement->_hasColletedReward);
    RefreshPressable();
    AnimateIn();
}

// A row is pressed only to collect its reward, so only then can the keys' focus come to it.
void AchievementButton::RefreshPressable() {
    ScreenActions::AllowPress(GetComponent<Button>(), _achievement->IsRewardWaiting());
}

void AchievementButton::_pBarFill(float value) {
    // Clamping makes any value past the goal exactly 1, which the comparisons with 1 elsewhere
    // rely on.
    _barFill = Clamp01(value);
    // A goal passed long ago reads as reached, not as a count beyond it.
    const bool isReached = _achievement->_pGetCompletionRatio() >= 1;
    // The text follows the achievement and not the value passed in, so during a tween the bar
    // moves while the count already shows the real state.
    const std::string status = _achievement->GetCompletionStatus(isReached ? 1 : DEFAULT_PROGRESS);
    _progressText->SetText(status);
    _textCompletedProgress->SetText(status);
    ProgressRow::SetFill(*_progressBarFill, *_progressBarBg, _barFill);
}

// Sets the bar without animation: 0.4 shows the row in progress, and 1.3 is clamped to 1 and shows
// it complete. The reward container is not touched.
void AchievementButton::SetProgress(float progress) {
    _pBarFill(progress);
    _containerInProgress->SetActive(_barFill < 1);
    _containerComplete->SetActive(_barFill == 1);
}

void AchievementButton::AnimateIn() {
    _isShowing = true;
    _animation->Play(ANIM_NAME_APPEAR);
}

void AchievementButton::ResetAnimateIn() {
    _isShowing = false;
    // Puts the row in the pose from which the appear animation starts without playing it, so that
    // a later AnimateIn does not jump.
    Extensions::SetToFirstFrameOfAnim(_animation, ANIM_NAME_APPEAR);
}

void AchievementButton::AnimateOut() {
    _isShowing = false;
    _animation->Play(ANIM_NAME_DISAPPEAR);
}

// The counterpart of PlayRewardAnim: each switches on its own container and switches off the
// other's before its animation starts.
void AchievementButton::PlayCompleteAnim() {
    _containerComplete->SetActive(true);
    _containerReward->SetActive(false);
    _animation->Play(ANIM_NAME_COMPLETE);
    ProgressRow::PlayCompleteSound();
}

void AchievementButton::PlayRewardAnim() {
    _containerComplete->SetActive(false);
    _containerReward->SetActive(true);
    _animation->Play(ANIM_NAME_REWARD);
}

Routine AchievementButton::TweenProgress(float target, float duration) {
    const float from = _barFill;
    // A bar that is already full returns here, so that the completion animation and sound do not
    // play again.
    if (from == 1 || from == target) co_return;
    const Ref<AchievementButton> self = this;  // the routine may run on a screen, which outlives its rows
    for (float t = 0; t < 1;) {
        // With a duration of 0.5 and frames of 0.1 seconds, t grows by 0.2 a frame and the bar
        // arrives on the fifth. A duration of zero or less jumps to the end in one step.
        t = duration > 0 ? std::min(t + Time::Delta() / duration, 1.0f) : 1;
        // The last step takes the target itself rather than the eased value, so that rounding
        // cannot leave a full bar just short of 1 and miss the test after the loop.
        _pBarFill(t < 1 ? Easing::Ease(Easing::EaseType::EaseInOut, t, 1, from, target) : target);
        co_await NextFrame();
        // The row may have been destroyed during the wait, so this check has to come before any
        // member is touched again.
        if (!self) co_return;
    }
    if (_barFill == 1) PlayCompleteAnim();
}

void AchievementButton::OnWantToCollectReward() {
    // The screen offers the reward for any full bar, also in the age band where nothing completes.
    if (!_achievement->IsRewardWaiting()) return;
    // Comes before the rest: RefreshPressable asks again whether a reward is waiting, and the
    // label below reads the wallet after the payment.
    _achievement->GetReward();
    RefreshPressable();
    PlayCompleteAnim();
    // _screen is null when the row does not sit under an achievements screen; the reward is
    // collected all the same, without a label to update.
    if (_screen) _screen->_globalStudsLabel->SetText(ScreenActions::StudsText(Surroundings::Wallet()));
}
