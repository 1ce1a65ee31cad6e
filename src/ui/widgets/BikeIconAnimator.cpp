/*
 * Plays a row of sprites once, rests on the first, and repeats, driven by two timers in the frame
 * callback.
 */
#include "ui/widgets/BikeIconAnimator.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

void BikeIconAnimator::Describe(Type<BikeIconAnimator>& type) {
    type.Field("_bikeImage", &BikeIconAnimator::_bikeImage)
        .Field("_anims", &BikeIconAnimator::_anims)
        .Field("_animSpeed", &BikeIconAnimator::_animSpeed)
        .Field("_animationFrequency", &BikeIconAnimator::_animationFrequency);
}

void BikeIconAnimator::OnStart() {
    // Four sprites at a speed of 1 stay up for 0.25 seconds each.
    if (!_anims.empty()) _animTime = _animSpeed / _anims.size();
}

void BikeIconAnimator::OnFrame() {
    _freqTimer += Time::Delta();
    if (_anims.empty() || _freqTimer < _animationFrequency) return;
    _animTimer += Time::Delta();
    if (_animTimer < _animTime) return;

    // Any surplus time is dropped, so a long frame still advances by one sprite.
    _animTimer = 0;
    if (++_animIdx >= std::ssize(_anims)) {
        _animIdx = 0;
        // The pause is counted from here, the return to the first sprite; until then the timer
        // stays past its limit and the run goes on.
        _freqTimer = 0;
    }
    _bikeImage->SetSprite(_anims[_animIdx]);
}
