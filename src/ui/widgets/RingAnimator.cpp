/*
 * Loops through two phases: a wait, then a growth during which the ring fades out. OnEnable resets
 * timers, scales and colour, so each enabling begins with a full wait, in white and at normal
 * size. OnFrame picks the phase by _doDelay, and turns _starBurst in both.
 */
#include "ui/widgets/RingAnimator.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void RingAnimator::Describe(Type<RingAnimator>& type) {
    type.Field("_innnerRing", &RingAnimator::_innnerRing)
        .Field("_outerRing", &RingAnimator::_outerRing)
        .Field("_iconScaler", &RingAnimator::_iconScaler)
        .Field("_starBurst", &RingAnimator::_starBurst)
        .Field("_scaleMax", &RingAnimator::_scaleMax)
        .Field("_scaleMaxPlus", &RingAnimator::_scaleMaxPlus)
        .Field("_animTime", &RingAnimator::_animTime)
        .Field("_delayTime", &RingAnimator::_delayTime);
}

void RingAnimator::SetColour(Color colour) {
    for (const Ref<Image> image : {_innnerRing, _outerRing, _iconScaler}) image->SetColor(colour);
}

void RingAnimator::OnEnable() {
    _animTimer = _delayTimer = 0;
    _doDelay = true;
    Owner()->SetLocalScale(Vector3::One());
    _iconScaler->Owner()->SetLocalScale(Vector3::One());
    SetColour(Color::White());
}

void RingAnimator::OnFrame() {
    _starBurst->Owner()->Rotate({0, 0, -15 * Time::Delta()});
    if (_doDelay) {
        _delayTimer += Time::Delta();
        _doDelay = _delayTimer <= _delayTime;
        if (!_doDelay) _delayTimer = 0;
        return;
    }

    _animTimer += Time::Delta();
    if (_animTimer > _animTime) {
        // Alpha 0 hides the three images through the next wait. The scale stays large meanwhile,
        // until the first growing frame sets it anew from a small progress.
        SetColour(_innnerRing->GetColor().WithAlpha(0));
        _animTimer = 0;
        _doDelay = true;
        return;
    }
    // With the default values, 1 second in gives a progress of 0.5 and a growth of 0.75: the owner
    // stands at 1.75, the icon at 1.1875, and alpha is 0.5.
    const float progress = InverseLerp(0, _animTime, _animTimer), growth = _scaleMax * progress;
    SetColour(_innnerRing->GetColor().WithAlpha(1 - progress));
    Owner()->SetLocalScale({1 + growth, 1 + growth, Owner()->LocalScale().z});
    const Ref<SceneObject> icon = _iconScaler->Owner();
    icon->SetLocalScale({1 + growth / 4, 1 + growth / 4, icon->LocalScale().z});
}
