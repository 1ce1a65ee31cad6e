/*
 * Swells and shrinks a ring for as long as the object is enabled, and steps through the sheen's
 * sprites on the way up. A timer that restarts and a direction that flips at each end drive both;
 * showing or hiding the sheen does not stop them.
 */
#include "progression/widgets/UpgradeSlotAnimator.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void UpgradeSlotAnimator::Describe(Type<UpgradeSlotAnimator>& type) {
    type.Field("_sheenAnims", &UpgradeSlotAnimator::_sheenAnims)
        .Field("_sheenImage", &UpgradeSlotAnimator::_sheenImage)
        .Field("_ringTrans", &UpgradeSlotAnimator::_ringTrans)
        .Field("_animTime", &UpgradeSlotAnimator::_animTime)
        .Field("_maxScale", &UpgradeSlotAnimator::_maxScale);
}

void UpgradeSlotAnimator::ShowSheen() { _sheenImage->SetEnabled(true); }
void UpgradeSlotAnimator::HideSheen() { _sheenImage->SetEnabled(false); }

void UpgradeSlotAnimator::OnEnable() {
    _animTimer = 0;
    _animDir = 1;
    _ringTrans->SetLocalScale({1, 1, 1});
}

void UpgradeSlotAnimator::OnFrame() {
    _animTimer += Time::Delta();
    // The direction flips after each 0.75 seconds by default, so a whole pulse takes about 1.5.
    if (_animTimer > _animTime) {
        _animTimer = 0;
        _animDir = -_animDir;
    }
    const float done = _animTimer / _animTime;
    const bool isGrowing = _animDir > 0;
    if (const int frames = static_cast<int>(_sheenAnims.size()); isGrowing && frames > 0) {
        // With 8 sprites, a share of 0.5 shows number 4. A share of exactly 1 would give 8, hence
        // the clamp to 7.
        _sheenImage->SetSprite(_sheenAnims[Clamp(FloorToInt(frames * done), 0, frames - 1)]);
    }
    const float scale = 1 + _maxScale * (isGrowing ? done : 1 - done);
    _ringTrans->SetLocalScale({scale, scale, 1});
}
