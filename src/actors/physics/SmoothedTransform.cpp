/*
 * Moves its object toward the target's world position and rotation, one axis at a time. The three
 * engine callbacks lead to the same Step, and _updateType decides which of them gets through. Each
 * axis asks its own SmoothingSpec for the next value, and nothing else is remembered between
 * steps.
 */
#include "actors/physics/SmoothedTransform.h"

#include "core/math/Smoothing.h"
#include "engine/reflection/Type.h"

using namespace engine;
using TavrinEngine::EUpdateType;

void SmoothedTransform::SmoothingSpec::Describe(Type<SmoothingSpec>& type) {
    type.Field("_type", &SmoothingSpec::_type).Field("_param", &SmoothingSpec::_param);
}

// IGNORE ends in the default branch and leaves the axis where it is. EXP with 0.25 goes from 0
// toward 8 by way of 2 and 3.5; its share is taken per call and not scaled by time, so the pace
// depends on how often Step runs. A share above 1 overshoots.
float SmoothedTransform::SmoothingSpec::Smooth(float current, float target) const {
    switch (_type) {
        case ESmoothingType::NO_SMOOTH: return target;
        case ESmoothingType::EXP: return LerpUnclamped(current, target, _param);
        case ESmoothingType::LAMBDA: return MathHelper::LambdaApproach(current, target, _param);
        default: return current;
    }
}

float SmoothedTransform::SmoothingSpec::SmoothAngle(float current, float target) const {
    // Smooths the signed shortest difference down to 0, so the turn never goes the long way round.
    // From 350 to 10 the difference is -20; half of it left gives 10 - 10 = 0. The result can lie
    // outside 0 to 360.
    return target + Smooth(DeltaAngle(target, current), 0);
}

void SmoothedTransform::Describe(Type<SmoothedTransform>& type) {
    type.Field("_targetTransform", &SmoothedTransform::_targetTransform)
        .Field("_updateType", &SmoothedTransform::_updateType)
        .Field("_smoothingSpecPosX", &SmoothedTransform::_smoothingSpecPosX)
        .Field("_smoothingSpecPosY", &SmoothedTransform::_smoothingSpecPosY)
        .Field("_smoothingSpecPosZ", &SmoothedTransform::_smoothingSpecPosZ)
        .Field("_smoothingSpecRotX", &SmoothedTransform::_smoothingSpecRotX)
        .Field("_smoothingSpecRotY", &SmoothedTransform::_smoothingSpecRotY)
        .Field("_smoothingSpecRotZ", &SmoothedTransform::_smoothingSpecRotZ);
}

void SmoothedTransform::Step() {
    if (!_targetTransform) return;
    const Vector3 from = Owner()->Position();
    const Vector3 to = _targetTransform->Position();
    const Vector3 fromAngles = Owner()->EulerAngles();
    const Vector3 toAngles = _targetTransform->EulerAngles();
    Owner()->SetPosition({_smoothingSpecPosX.Smooth(from.x, to.x), _smoothingSpecPosY.Smooth(from.y, to.y),
                          _smoothingSpecPosZ.Smooth(from.z, to.z)});
    Owner()->SetEulerAngles({_smoothingSpecRotX.SmoothAngle(fromAngles.x, toAngles.x),
                             _smoothingSpecRotY.SmoothAngle(fromAngles.y, toAngles.y),
                             _smoothingSpecRotZ.SmoothAngle(fromAngles.z, toAngles.z)});
}

// MANUAL matches none of the three callbacks, so the object then moves only when Step is called
// from outside.
void SmoothedTransform::OnFrame() {
    if (_updateType == EUpdateType::UPDATE) Step();
}

void SmoothedTransform::OnFixedStep() {
    if (_updateType == EUpdateType::FIXED_UPDATE) Step();
}

void SmoothedTransform::OnLateFrame() {
    if (_updateType == EUpdateType::LATE_UPDATE) Step();
}
