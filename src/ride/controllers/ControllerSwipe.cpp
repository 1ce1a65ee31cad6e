/*
 * Turns touches, keys and mouse drags into a swipe angle, which is kept, flagged and sent to
 * listeners. Touch is polled in OnFrame and the desktop input in UpdateEditorSwipe; both measure
 * from the point where the press began and pass long enough moves through the same angle check. A
 * latch allows one swipe per press, and the next press opens it again.
 */
#include "ride/controllers/ControllerSwipe.h"

#include "core/math/MathHelper.h"
#include "engine/base/Global.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "ride/tutorial/AdvancedFtueController.h"

using namespace engine;

namespace {

constexpr float MOUSE_SWIPE_DISTANCE = 20;  // pixels

struct SwipeStatics {
    Ref<ControllerSwipe> _instance;
    Event<float> _onSwipe;
};

}  // namespace

void ControllerSwipe::Describe(Type<ControllerSwipe>& type) {
    type.Field("_percentageOfScreenToSwipe", &ControllerSwipe::_percentageOfScreenToSwipe)
        .Field("_applyAngleLimits", &ControllerSwipe::_applyAngleLimits)
        .Field("_angleLimitCentre", &ControllerSwipe::_angleLimitCentre)
        .Field("_angleLimitRange", &ControllerSwipe::_angleLimitRange);
}

Ref<ControllerSwipe> ControllerSwipe::_isntance() { return Global<SwipeStatics>()._instance; }
Event<float>& ControllerSwipe::_onSwipe() { return Global<SwipeStatics>()._onSwipe; }

Ref<ControllerSwipe> ControllerSwipe::_pInstance() {
    return _isntance() ? _isntance() : SceneObject::Create("ControllerSwipeAUTO")->AddComponent<ControllerSwipe>();
}

void ControllerSwipe::OnWake() {
    Global<SwipeStatics>()._instance = this;
    Input::SetSimulateMouseWithTouches(true);
}

void ControllerSwipe::Swipe(float angle) {
    _swipeAngle = angle;
    _hasStartedSwipeThisFrame = _hasSwipedThisFrame = true;
    // The angle and flags are set before the event, so a listener that reads them back sees this
    // swipe.
    _onSwipe()(angle);
}

void ControllerSwipe::OnFrame() {
    if (AdvancedFtueController::IsIn(AdvancedFtueController::FtueState::EQUIP_ITEM)) return;
    _hasSwipedThisFrame = false;
    // Set before the touch check, because the mouse path needs this speed when there are no
    // touches. A width of 1920 gives 480 pixels per second, or 8 pixels in a frame of 1/60 second.
    _swipeVel = Screen::Width() * 0.25f;
    if (Input::TouchCount() == 0) return;

    const Touch touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        _startSwipePosition = touch.position;
        _hasStartedSwipeThisFrame = false;
        _fingerId = touch.fingerId;
    }
    if (!_hasStartedSwipeThisFrame && touch.phase == TouchPhase::Moved && touch.fingerId == _fingerId) {
        const Vector2 moved = touch.position - _startSwipePosition;
        // On a 1920 by 1080 screen the default 0.05 asks for 54 pixels, in either orientation.
        const float threshold = _percentageOfScreenToSwipe * std::min(Screen::Width(), Screen::Height());
        // A move refused for its angle leaves the latch open, so the same finger can still swipe
        // after changing direction.
        if (moved.Length() >= threshold) SwipeIfAllowed(moved);
    }
    _prevInputPos = touch.position;
}

void ControllerSwipe::SwipeIfAllowed(Vector2 direction) {
    // Straight down comes out of atan2 as -pi / 2 and is wrapped to 3 pi / 2.
    const float angle = MathHelper::Wrap(std::atan2(direction.y, direction.x), 0.0f, MathHelper::TAU);
    // Wrapping the difference lets the limits span the seam at 0: with the centre at 0, an angle
    // of 6.2 is about 0.08 away, not 6.2. The range is the full width, so half of it counts on
    // each side.
    const float offCentre = std::abs(MathHelper::Wrap(angle - _angleLimitCentre, -Pi, Pi));
    if (!_applyAngleLimits || offCentre < _angleLimitRange / 2) Swipe(angle);
}

void ControllerSwipe::UpdateEditorSwipe() {
    // Right, up and down, in radians like every swipe angle; in degrees they would point elsewhere.
    if (Input::GetKeyDown(Key::K)) Swipe(0);
    if (Input::GetKeyDown(Key::L)) Swipe(Pi / 2);
    if (Input::GetKeyDown(Key::J)) Swipe(3 * Pi / 2);

    const Vector2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(0)) {
        _startSwipePosition = position;
        _hasStartedSwipeThisFrame = false;
    } else if (Input::GetMouseButton(0) && !_hasStartedSwipeThisFrame) {
        const Vector2 moved = position - _startSwipePosition;
        const bool isQuick = Distance(position, _prevInputPos) > _swipeVel * Time::Delta();
        if (moved.Length() >= MOUSE_SWIPE_DISTANCE && isQuick) SwipeIfAllowed(moved);
    }
    _prevInputPos = position;
}
