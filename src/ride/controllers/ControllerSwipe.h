/// Detects a swipe of the first finger and reports it for one frame.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

/// Angles are radians in [0, 2 pi): 0 is to the right, and pi / 2 up the screen.
class ControllerSwipe : public engine::Component {
public:
    static void Describe(engine::Type<ControllerSwipe>& type);

    /// Makes one when there is none.
    static engine::Ref<ControllerSwipe> _pInstance();
    /// May be none.
    static engine::Ref<ControllerSwipe> _isntance();
    static engine::Event<float>& _onSwipe();

    bool _pHasSwipedThiFrame() const { return _hasSwipedThisFrame; }
    float _pSwipeAngle() const { return _swipeAngle; }
    void _pSwipeAngle(float angle) { _swipeAngle = angle; }
    void Swipe(float angle);
    /// The desktop variant: the keys K, L and J, and quick drags of the mouse.
    void UpdateEditorSwipe();

    bool _hasSwipedThisFrame = false;

private:
    void OnWake() override;
    void OnFrame() override;
    void SwipeIfAllowed(engine::Vector2 direction);

    float _percentageOfScreenToSwipe = 0.05f;  // of the shorter side
    bool _applyAngleLimits = false;
    float _angleLimitCentre = 0;  // radians
    float _angleLimitRange = 0;   // radians

    engine::Vector2 _startSwipePosition;
    engine::Vector2 _prevInputPos;
    int _fingerId = 0;
    bool _hasStartedSwipeThisFrame = false;  // for the present touch
    float _swipeAngle = 0;
    float _swipeVel = 0;  // pixels per second
};
