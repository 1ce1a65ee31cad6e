/// The contracts by which screens animate in and out, and report how far their exit has got.
#pragma once

#include <functional>
#include <string>

#include "core/events/JobCounter.h"
#include "core/math/Easing.h"
#include "engine/scene/Component.h"

/// An exiting screen begins one job of each kind; its soft exit ends the second and its hard exit the first.
class IScreenTransitionManager {
public:
    virtual ~IScreenTransitionManager() = default;
    virtual void BeginExitScreenJob() = 0;
    virtual void EndExitScreenJob() = 0;
    virtual void BeginBlockNextScreenJob() = 0;
    virtual void EndBlockNextScreenJob() = 0;
};

/// A component below a screen that animates its show and exit. Durations are unscaled seconds.
class IScreenTweener {
public:
    virtual ~IScreenTweener() = default;
    virtual bool _pIsAutoTweenIn() const = 0;
    virtual bool _pIsAutoTweenOut() const = 0;
    virtual float _pAutoTweenInDuration() const = 0;
    virtual float _pAutoTweenOutDuration() const = 0;
    /// The next screens wait for it.
    virtual bool _pIsAutoTweenOutBlocking() const = 0;
    virtual bool _pIsTweeningIn() const = 0;
    virtual bool _pIsTweeningOut() const = 0;
    virtual void BeginAutoTweenIn() = 0;
    virtual void BeginAutoTweenOut() = 0;
    virtual void ForceEndTween() = 0;
};

/// What one widget's transition plays.
struct ScreenObjectTransitionWidgetProperties {
    static void Describe(engine::Type<ScreenObjectTransitionWidgetProperties>& type);

    std::string setName = "Default";
    bool autoTweenInOnScreenTransition = true;
    bool autoTweenOutOnScreenTransition = true;
    bool autoTweenOutIsBlocking = true;
    bool setFullAlphaBeforeTweenIn = true;
    bool setZeroAlphaAfterTweenOut = true;

    bool adjustsPositionIn = false, adjustsPositionOut = false;
    engine::Vector3 onScreenLocalPosStart, onScreenLocalPosEnd, offScreenLocalPosStart, offScreenLocalPosEnd;
    engine::Ref<engine::SceneObject> onScreenLocalTransformStart, onScreenLocalTransformEnd;
    engine::Ref<engine::SceneObject> offScreenLocalTransformStart, offScreenLocalTransformEnd;
    Easing::EaseType onPositionEasing = Easing::EaseType::Linear, offPositionEasing = Easing::EaseType::Linear;
    float positionInDelay = 0, positionInDuration = 0.5f, positionOutDelay = 0, positionOutDuration = 0.5f;

    bool adjustsColorIn = false, adjustsColorOut = false;
    engine::Color onColorStart{1, 1, 1, 0}, onColorEnd{1, 1, 1, 1}, offColorStart{1, 1, 1, 1}, offColorEnd{1, 1, 1, 0};
    Easing::EaseType onColorEasing = Easing::EaseType::Linear, offColorEasing = Easing::EaseType::Linear;
    float colorInDelay = 0, colorInDuration = 0.5f, colorOutDelay = 0, colorOutDuration = 0.5f;

    bool adjustsScaleIn = false, adjustsScaleOut = false;
    engine::Vector3 onScreenLocalScaleStart, onScreenLocalScaleEnd, offScreenLocalScaleStart, offScreenLocalScaleEnd;
    Easing::EaseType onScaleEasing = Easing::EaseType::Linear, offScaleEasing = Easing::EaseType::Linear;
    float scaleInDelay = 0, scaleInDuration = 0.5f, scaleOutDelay = 0, scaleOutDuration = 0.5f;

    // Run-time values.
    float _tweenPosStartTime = 0, _tweenColStartTime = 0, _tweenScaleStartTime = 0;
    float _additionalDelayPosIn = 0, _additionalDelayPosOut = 0;
    float _additionalDelayColorIn = 0, _additionalDelayColorOut = 0;
    float _additionalDelayScaleIn = 0, _additionalDelayScaleOut = 0;
};
