/*
 * Shows a level and its experience as labels and a fill width, and animates the way from the shown
 * values to new ones. Set writes the shown state, and Tween calls it each frame while counting.
 * Between two levels Tween plays the level-up clip and waits until the clip's event calls
 * OnLevelUpAnimNumberLanded. Levels are counted from 0 here and labelled one higher.
 */
#include "progression/experience/XpBar.h"

#include "core/extensions/AnimationExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/bags/BlindBagXPFTUEController.h"
#include "progression/experience/ExperienceManager.h"

using namespace engine;

namespace {

constexpr float XpPerSecond = 400;

}  // namespace

void XpBar::Describe(Type<XpBar>& type) {
    type.Field("_xpLabel", &XpBar::_xpLabel)
        .Field("_levelLabel", &XpBar::_levelLabel)
        .Field("_levelLabelOld", &XpBar::_levelLabelOld)
        .Field("_barFill", &XpBar::_barFill)
        .Field("_animation", &XpBar::_animation)
        .Field("_studsTickAudioSource", &XpBar::_studsTickAudioSource)
        .Field("_barFillMaxWidth", &XpBar::_barFillMaxWidth)
        .Method("OnLevelUpAnimNumberLanded", &XpBar::OnLevelUpAnimNumberLanded);
}

void XpBar::OnWake() { _animation->State(ANIM_NAME_LEVEL_UP)->layer = 1; }

// Starting from the player's real level keeps the first Set at that level from passing for a
// level-up.
void XpBar::OnStart() { _previousLevel = ExperienceManager::_pInstance()->_pCurrentLVL(); }

void XpBar::Set(int level, int xp) {
    _level = level;
    // The exchange stores the new level while comparing the old one, so a rise from 3 to 4
    // triggers the bag move once and later frames at 4 do not.
    if (std::exchange(_previousLevel, level) < level) {
        if (const auto award = BlindBagXPFTUEController::_pInstance()) award->TriggerBlindBagMove();
    }
    _xp = xp;
    const Ref<ExperienceManager> experience = ExperienceManager::_pInstance();
    SetXPLabel(xp, experience->GetTotalExpInLevel(level));
    _levelLabel->SetText(ToText(level + 1));
    SetFill(experience->GetNormProgressForLevel(level, xp));
}

void XpBar::SetFill(float fraction) {
    const Ref<Sprite> sprite = _barFill->GetSprite();
    // The sprite's side borders are the least width, reached at fraction 0. With borders of 20
    // each and a maximum of 1240, a half-full bar is 640 wide.
    const float caps = sprite ? sprite->Border().left + sprite->Border().right : 0;
    _barFill->GetRectTransform()->SetSize(Axis::Horizontal, Lerp(caps, static_cast<float>(_barFillMaxWidth), fraction));
}

void XpBar::SetXPLabel(int curr, int tot) {
    _xpLabel->SetText(FormatText("<color=#2BC0FFFF>XP</color> {0} / {1}", curr, tot));
}

// The old level is kept as the previous one, so the next Set at the raised level still counts as a
// rise.
void XpBar::ForceNextLevel() { _previousLevel = _level++; }

void XpBar::AnimateIn() { _animation->Play(ANIM_NAME_APPEAR); }
void XpBar::ResetAnimateIn() { Extensions::SetToFirstFrameOfAnim(_animation, ANIM_NAME_APPEAR); }
void XpBar::SetShownInstant() { Extensions::SetToLastFrameOfAnim(_animation, ANIM_NAME_APPEAR); }

void XpBar::PlayLevelUpAnim(int newLevel) {
    _levelLabel->SetText(ToText(newLevel + 1));
    // The old level's label is its index plus one, which equals newLevel: for newLevel 3 the
    // labels read 3 and 4.
    _levelLabelOld->SetText(ToText(newLevel));
    Extensions::SetToFirstFrameOfAnim(_animation, ANIM_NAME_LEVEL_UP);
    _animation->Play(ANIM_NAME_LEVEL_UP);
}

void XpBar::OnLevelUpAnimNumberLanded() {
    // Calls a copy, because Tween's callback clears the member and would otherwise destroy itself
    // while running.
    if (const Action landed = _onLevelUpAnimNumberLanded) landed();
}

void XpBar::SetTickSFXPlaying(bool playing) {
    const auto sound = SoundFacade::_pInstance();
    if (!playing && sound) sound->StopLoopingAudioByAudioSource(_studsTickAudioSource);
}

Routine XpBar::Tween(int toLevel, int toXp, Action onTickStart, Action onTickEnd, Action onUpdateBlindBag) {
    for (int level = _level; level <= toLevel; ++level) {
        // Only the first pass continues from the shown experience; later levels start at 0. From
        // level 2 to level 4 with 30 XP, levels 2 and 3 are filled to their cost and level 4 stops
        // at 30.
        float figure = level == _level ? static_cast<float>(_xp) : 0;
        const auto end =
            static_cast<float>(level == toLevel ? toXp : ExperienceManager::_pInstance()->GetTotalExpInLevel(level));
        if (onTickStart) onTickStart();
        SetTickSFXPlaying(true);
        while (true) {
            // The cap makes the count land exactly on its end. A target below the shown figure is
            // taken at once, without counting down.
            figure = std::min(figure + Time::Delta() * XpPerSecond, end);
            Set(level, ToInt(figure));
            if (figure >= end) break;
            co_await NextFrame();
        }
        SetTickSFXPlaying(false);
        if (onTickEnd) {
            onTickEnd();
            if (onUpdateBlindBag) onUpdateBlindBag();
        }
        if (level < toLevel) {
            // The callback doubles as the waiting flag and is set before the clip starts. If the
            // clip never raises its event, the routine stays in the loop below.
            _onLevelUpAnimNumberLanded = [this] { _onLevelUpAnimNumberLanded = nullptr; };
            PlayLevelUpAnim(level + 1);
            while (_onLevelUpAnimNumberLanded) co_await NextFrame();
        }
    }
}
