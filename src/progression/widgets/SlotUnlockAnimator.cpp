/*
 * Shows a slot as locked, plays its unlocking and leaves it with the look of an empty slot.
 * OnEnable rewinds everything, so switching the object on is what starts a run. OnFrame first sits
 * out the delay, then drives the ring, glow, label and padlock from one timer, and at the end
 * switches its own object off. ShowLocked is the single place that swaps the two looks.
 */
#include "progression/widgets/SlotUnlockAnimator.h"

#include "engine/gui/Image.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr float PadlockSpeed = 100;  // degrees a second

// Changes a copy and hands it back, so the red, green and blue of the image are kept.
void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

void SetFlatScale(SceneObject& object, float scale) { object.SetLocalScale({scale, scale, object.LocalScale().z}); }

}  // namespace

void SlotUnlockAnimator::Describe(Type<SlotUnlockAnimator>& type) {
    type.Field("_lockedFrame", &SlotUnlockAnimator::_lockedFrame)
        .Field("_emptyFrame", &SlotUnlockAnimator::_emptyFrame)
        .Field("_levelFrameActive", &SlotUnlockAnimator::_levelFrameActive)
        .Field("_levelFrameInactive", &SlotUnlockAnimator::_levelFrameInactive)
        .Field("_padlock", &SlotUnlockAnimator::_padlock)
        .Field("_ring", &SlotUnlockAnimator::_ring)
        .Field("_ringImage", &SlotUnlockAnimator::_ringImage)
        .Field("_levelEdge", &SlotUnlockAnimator::_levelEdge)
        .Field("_glowImage", &SlotUnlockAnimator::_glowImage)
        .Field("_frame", &SlotUnlockAnimator::_frame)
        .Field("_plusHide", &SlotUnlockAnimator::_plusHide)
        .Field("_unlockLevelLabel", &SlotUnlockAnimator::_unlockLevelLabel)
        .Field("_scaleMax", &SlotUnlockAnimator::_scaleMax)
        .Field("_scaleMaxPlus", &SlotUnlockAnimator::_scaleMaxPlus)
        .Field("_padLockRotationMax", &SlotUnlockAnimator::_padLockRotationMax)
        .Field("_animTime", &SlotUnlockAnimator::_animTime)
        .Field("_delayTime", &SlotUnlockAnimator::_delayTime);
}

void SlotUnlockAnimator::OnEnable() {
    ShowLocked(true);
    _animTimer = _padAng = _delayTime = _delayTimer = 0;
    _padLockDir = -1;
    _doDelay = true;
}

// Each part is set in both directions, so the call can be repeated and can undo the look of an
// earlier run.
void SlotUnlockAnimator::ShowLocked(bool isLocked) {
    _padlock->SetActive(isLocked);
    _levelEdge->SetEnabled(isLocked);
    _frame->SetSprite(isLocked ? _lockedFrame : _emptyFrame);
    _plusHide->SetEnabled(!isLocked);
    _unlockLevelLabel->SetEnabled(isLocked);
}

void SlotUnlockAnimator::OnFrame() {
    if (_doDelay) {
        _delayTimer += Time::Delta();
        // The frame that ends the delay still returns below, so the animation itself begins one
        // frame later, from a timer of 0.
        _doDelay = _delayTimer <= _delayTime;
        return;
    }
    _animTimer += Time::Delta();
    const float done = Clamp01(_animTimer / _animTime);
    // Rises from 0 to 0.5 at half time and falls back to 0, which is why the glow doubles it to
    // reach full strength. With the default values, one second in, the ring is at scale 1.75 and
    // half faded, and the label's parent is at its largest, 1.25.
    const float swell = std::min(done, 1 - done);
    SetAlpha(*_ringImage, 1 - done);
    SetAlpha(*_glowImage, 2 * swell);
    SetFlatScale(*_ring, 1 + _scaleMax * done);
    SetFlatScale(*_unlockLevelLabel->Owner()->Parent(), 1 + _scaleMaxPlus * swell);
    SwingPadlock(Time::Delta());
    // The share is clamped to 1, so a late last frame does not overshoot. The empty look is set
    // after the object is switched off, and stays until the next OnEnable.
    if (_animTimer > _animTime) {
        Owner()->SetActive(false);
        ShowLocked(false);
        _doDelay = true;
    }
}

// Swings between 0 and the limit, which therefore has to be negative. At 100 degrees a second, -30
// is reached in about 0.3 seconds. The angle may pass either end by one frame's step before it
// turns back.
void SlotUnlockAnimator::SwingPadlock(float deltaTime) {
    _padAng += _padLockDir * PadlockSpeed * deltaTime;
    if (_padAng <= _padLockRotationMax) _padLockDir = 1;
    if (_padAng >= 0) _padLockDir = -1;
    _padlock->SetLocalEulerAngles({0, 0, _padAng});
}
