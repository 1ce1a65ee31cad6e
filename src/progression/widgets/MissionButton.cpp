/*
 * Fills a mission row and moves it through its appearing, progress and completion animations. Init
 * must come first, because the bar's text is asked of the mission; it then either starts Appear or
 * jumps to the shown state. Appear and Disappear run as routines that cancel each other through
 * their handles. TweenProgress drives the bar frame by frame through the `_pBarFill` setter and
 * ends in PlayCompleteAnim when the bar is full. The remove button leads to Replace, directly or
 * by way of the missions screen.
 */
#include "progression/widgets/MissionButton.h"

#include "core/extensions/AnimationExtensions.h"
#include "core/math/Easing.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/gui/controls/Button.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/missions/MissionManager.h"
#include "progression/widgets/ProgressRow.h"
#include "screens/ScreenActions.h"
#include "screens/menu/Screen_Missions.h"

using namespace engine;

void MissionButton::Describe(Type<MissionButton>& type) {
    type.Field("_containerInProgress", &MissionButton::_containerInProgress)
        .Field("_containerComplete", &MissionButton::_containerComplete)
        .Field("_missionName", &MissionButton::_missionName)
        .Field("_progressText", &MissionButton::_progressText)
        .Field("_reward", &MissionButton::_reward)
        .Field("_progressBarBg", &MissionButton::_progressBarBg)
        .Field("_progressBarGlow", &MissionButton::_progressBarGlow)
        .Field("_progressBarFill", &MissionButton::_progressBarFill)
        .Field("_animation", &MissionButton::_animation)
        .Field("_bgPanelNormal", &MissionButton::_bgPanelNormal)
        .Field("_bgPanelHUD", &MissionButton::_bgPanelHUD)
        .Field("_barGlow", &MissionButton::_barGlow)
        .Field("_removeButton", &MissionButton::_removeButton)
        .Method("OnRemovePressed", &MissionButton::OnRemovePressed);
}

void MissionButton::OnWake() {
    _pBackgroundPanelMode(EBackgroundPanelMode::Normal);
    _animation->State(ANIM_NAME_COMPLETE)->layer = 1;
}

void MissionButton::_pBackgroundPanelMode(EBackgroundPanelMode) {
    // The normal panel may be missing from a row, but the HUD panel is required.
    if (_bgPanelNormal) _bgPanelNormal->Owner()->SetActive(false);
    _bgPanelHUD->Owner()->SetActive(true);
}

void MissionButton::Init(Ref<AMission> mission, bool doAnimateIn, float animateInDelay) {
    // Must precede the bar update below, which reads `_mission` for its text.
    _mission = mission;
    for (const Ref<Text> name : _missionName) name->SetText(mission->_pDescription());
    _reward->SetText(ScreenActions::StudsText(mission->_pStudReward()));
    _pBarFill(mission->_pProgress());
    ShowLook(mission->_pIsCompleted());
    _progressBarGlow->Owner()->SetActive(false);
    // Stops routines left from an earlier use of the row; one still waiting out its delay would
    // otherwise animate the new mission.
    _appearRoutine.Stop();
    _disappearRoutine.Stop();
    if (doAnimateIn) {
        AnimateIn(animateInDelay);
    } else {
        SetShownInstant();
    }
}

void MissionButton::_pBarFill(float value) {
    // Clamping means that a fill of 1.2 is kept as exactly 1, so the tests for a full bar can use
    // equality. A value of -1 becomes 0, which also hides the glow.
    _barFill = Clamp01(value);
    _progressText->SetText(_mission->GetCompletionStatus(_barFill));
    ProgressRow::SetFill(*_progressBarFill, *_progressBarBg, _barFill);
    _barGlow->SetActive(_barFill != 0);
}

void MissionButton::SetProgress(float progress) {
    _pBarFill(progress);
    ShowLook(_barFill == 1);
}

void MissionButton::ShowLook(bool isComplete) {
    _containerInProgress->SetActive(!isComplete);
    _containerComplete->SetActive(isComplete);
}

void MissionButton::AnimateIn(float delay) { _appearRoutine = StartRoutine(Appear(delay)); }
void MissionButton::AnimateOut(float delay) { _disappearRoutine = StartRoutine(Disappear(delay)); }

void MissionButton::ResetAnimateIn() {
    _isShowing = false;
    Extensions::SetToFirstFrameOfAnim(_animation, ANIM_NAME_APPEAR);
}

void MissionButton::SetShownInstant() {
    _isShowing = true;
    _animation->Stop(ANIM_NAME_DISAPPEAR);
    Extensions::SetToLastFrameOfAnim(_animation, ANIM_NAME_APPEAR);
}

Routine MissionButton::Appear(float delay) {
    if (delay > 0) {
        // Holds the row at the clip's first frame during the delay, so that it does not show
        // early.
        ResetAnimateIn();
        co_await Seconds(delay);
    }
    // Cancelled only after the wait: a Disappear still running would set `_isShowing` to false at
    // its end, on a row that has just appeared.
    _disappearRoutine.Stop();
    _isShowing = true;
    _animation->Stop(ANIM_NAME_DISAPPEAR);
    Extensions::RewindAndPlay(_animation, ANIM_NAME_APPEAR);
}

Routine MissionButton::Disappear(float delay) {
    if (delay > 0) co_await Seconds(delay);
    // Also after its wait, so an Appear with a longer delay cannot bring the row back.
    _appearRoutine.Stop();
    _animation->Stop(ANIM_NAME_APPEAR);
    Extensions::RewindAndPlay(_animation, ANIM_NAME_DISAPPEAR);
    while (_animation->IsPlaying(ANIM_NAME_DISAPPEAR)) co_await NextFrame();
    // Stays true until the clip has ended, so a row on its way out still counts as showing.
    _isShowing = false;
}

Routine MissionButton::TweenProgress(float target, float duration) {
    const float from = _barFill;
    // A full bar never runs backwards, and an unchanged one does not flash its glow.
    if (from == 1 || from == target) co_return;
    const Ref<MissionButton> self = this;  // the routine may run on a screen, which outlives its rows
    _progressBarGlow->Owner()->SetActive(true);
    for (float t = 0; t < 1;) {
        // A duration of 0 finishes in one step instead of dividing by zero. With 0.1 s frames and
        // a duration of 0.5, t grows by 0.2 a frame.
        t = duration > 0 ? std::min(t + Time::Delta() / duration, 1.0f) : 1;
        // The last step uses the target itself, so rounding in the easing cannot leave the bar
        // just short of 1 and skip the completion below.
        _pBarFill(t < 1 ? Easing::Ease(Easing::EaseType::EaseInOut, t, 1, from, target) : target);
        // PingPong climbs to 0.5 at t = 0.5 and falls back to 0 at t = 1; doubled, it takes the
        // glow from clear to white and back.
        _progressBarGlow->SetColor(
            Easing::Ease(Easing::EaseType::EaseOutCircle, 2 * PingPong(t, 0.5f), 1, Color::Clear(), Color::White()));
        co_await NextFrame();
        // Must come straight after the wait, before any member is touched.
        if (!self) co_return;
    }
    _progressBarGlow->Owner()->SetActive(false);
    if (_barFill == 1) PlayCompleteAnim();
}

void MissionButton::PlayCompleteAnim() {
    _containerComplete->SetActive(true);
    _animation->Play(ANIM_NAME_COMPLETE);
    ProgressRow::PlayCompleteSound();
}

void MissionButton::OnRemovePressed() {
    // Presses are ignored while the countdown runs.
    if (MissionManager::_pInstance()->_adTimer > 0) return;
    const auto screen = Owner()->GetComponentInParent<Screen_Missions>();
    // A mission without progress is swapped at once, as nothing would be lost.
    if (screen && _mission->_pProgress() > 0) return screen->AskToReplace(this);
    Replace();
}

void MissionButton::Replace() {
    // Does not check the countdown itself, so callers other than OnRemovePressed have to.
    const Ref<MissionManager> manager = MissionManager::_pInstance();
    manager->ReplaceActiveMission(_mission);
    manager->StartAdCountdownTimer(MissionManager::MAX_TIMEOUT);
    if (const auto screen = Owner()->GetComponentInParent<Screen_Missions>()) screen->SetCurrentStateToTimer();
}

void MissionButton::SetRemovable(bool isRemovable) {
    if (_removeButton) _removeButton->SetInteractable(isRemovable);
}
