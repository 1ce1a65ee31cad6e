/*
 * Registers the settings of a widget's transition with the reflection system, under strings equal
 * to the member names. They fall into general switches, then position, colour and scale, each with
 * separate values for the way in and the way out. A member added to the struct is not described
 * until it gets an entry here.
 */
#include "ui/screens/ScreenTransitions.h"

#include "engine/reflection/Type.h"

// The start times and additional delays are left out on purpose of their role: they are run-time
// values, which begin at zero in each new struct and are not settings.
void ScreenObjectTransitionWidgetProperties::Describe(engine::Type<ScreenObjectTransitionWidgetProperties>& type) {
    using Self = ScreenObjectTransitionWidgetProperties;
    type.Field("setName", &Self::setName)
        .Field("autoTweenInOnScreenTransition", &Self::autoTweenInOnScreenTransition)
        .Field("autoTweenOutOnScreenTransition", &Self::autoTweenOutOnScreenTransition)
        .Field("autoTweenOutIsBlocking", &Self::autoTweenOutIsBlocking)
        .Field("setFullAlphaBeforeTweenIn", &Self::setFullAlphaBeforeTweenIn)
        .Field("setZeroAlphaAfterTweenOut", &Self::setZeroAlphaAfterTweenOut);
    // Each end of a movement has two fields, a local position and a scene object. The "on" fields
    // belong to the way in and the "off" fields to the way out, as with the "In" and "Out"
    // suffixes of the delays and durations.
    type.Field("adjustsPositionIn", &Self::adjustsPositionIn)
        .Field("adjustsPositionOut", &Self::adjustsPositionOut)
        .Field("onScreenLocalPosStart", &Self::onScreenLocalPosStart)
        .Field("onScreenLocalPosEnd", &Self::onScreenLocalPosEnd)
        .Field("offScreenLocalPosStart", &Self::offScreenLocalPosStart)
        .Field("offScreenLocalPosEnd", &Self::offScreenLocalPosEnd)
        .Field("onScreenLocalTransformStart", &Self::onScreenLocalTransformStart)
        .Field("onScreenLocalTransformEnd", &Self::onScreenLocalTransformEnd)
        .Field("offScreenLocalTransformStart", &Self::offScreenLocalTransformStart)
        .Field("offScreenLocalTransformEnd", &Self::offScreenLocalTransformEnd)
        .Field("onPositionEasing", &Self::onPositionEasing)
        .Field("offPositionEasing", &Self::offPositionEasing)
        .Field("positionInDelay", &Self::positionInDelay)
        .Field("positionInDuration", &Self::positionInDuration)
        .Field("positionOutDelay", &Self::positionOutDelay)
        .Field("positionOutDuration", &Self::positionOutDuration);
    // The default colours are white and differ only in alpha, from 0 to 1 on the way in and from 1
    // to 0 on the way out, so switching on the two flags is enough to describe a plain fade of
    // half a second each way.
    type.Field("adjustsColorIn", &Self::adjustsColorIn)
        .Field("adjustsColorOut", &Self::adjustsColorOut)
        .Field("onColorStart", &Self::onColorStart)
        .Field("onColorEnd", &Self::onColorEnd)
        .Field("offColorStart", &Self::offColorStart)
        .Field("offColorEnd", &Self::offColorEnd)
        .Field("onColorEasing", &Self::onColorEasing)
        .Field("offColorEasing", &Self::offColorEasing)
        .Field("colorInDelay", &Self::colorInDelay)
        .Field("colorInDuration", &Self::colorInDuration)
        .Field("colorOutDelay", &Self::colorOutDelay)
        .Field("colorOutDuration", &Self::colorOutDuration);
    // Unlike the colours, the scale ends are given no explicit values in the struct, so they need
    // setting along with the flags.
    type.Field("adjustsScaleIn", &Self::adjustsScaleIn)
        .Field("adjustsScaleOut", &Self::adjustsScaleOut)
        .Field("onScreenLocalScaleStart", &Self::onScreenLocalScaleStart)
        .Field("onScreenLocalScaleEnd", &Self::onScreenLocalScaleEnd)
        .Field("offScreenLocalScaleStart", &Self::offScreenLocalScaleStart)
        .Field("offScreenLocalScaleEnd", &Self::offScreenLocalScaleEnd)
        .Field("onScaleEasing", &Self::onScaleEasing)
        .Field("offScaleEasing", &Self::offScaleEasing)
        .Field("scaleInDelay", &Self::scaleInDelay)
        .Field("scaleInDuration", &Self::scaleInDuration)
        .Field("scaleOutDelay", &Self::scaleOutDelay)
        .Field("scaleOutDuration", &Self::scaleOutDuration);
}
