/*
 * Moves a banner between two viewport points and hides it again. Init shows it and sets the text,
 * Tween slides it in and waits, and TweenBack slides it out and calls Reset. Both ways share Slide
 * and its `_startTime`, so only one may run at a time.
 */
#include "progression/widgets/MissionCompletedPill.h"

#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "progression/missions/AMission.h"
#include "ui/screens/CustomUICamera.h"

using namespace engine;

void MissionCompletedPill::Describe(Type<MissionCompletedPill>& type) {
    type.Field("_rect", &MissionCompletedPill::_rect)
        .Field("_name", &MissionCompletedPill::_name)
        .Field("_transitionTime", &MissionCompletedPill::_transitionTime)
        .Field("_waitOnScreen", &MissionCompletedPill::_waitOnScreen);
}

void MissionCompletedPill::Init(Ref<AMission> mission, Vector2, Vector2) {
    Owner()->SetActive(true);
    _isActive = true;
    _name->SetText(mission->_pDescription());
}

Routine MissionCompletedPill::Tween(Vector2 startPos, Vector2 endPos) {
    co_await Slide(startPos, endPos);
    co_await Seconds(_waitOnScreen);
    // Started as a routine of its own with the ends swapped, so Tween finishes while the banner is
    // still leaving.
    StartRoutine(TweenBack(endPos, startPos));
}

Routine MissionCompletedPill::TweenBack(Vector2 startPos, Vector2 endPos) {
    co_await Slide(startPos, endPos);
    Reset();
}

/// The whole way takes a second, so a shorter transition stops short.
Routine MissionCompletedPill::Slide(Vector2 from, Vector2 to) {
    _startTime = Time::Now();
    while (Time::Now() - _startTime < _transitionTime) {
        // Capped at 1, so a transition of 1.4 s rests at the end point for its last 0.4 s.
        const Vector2 point = from + (to - from) * std::min(Time::Now() - _startTime, 1.0f);
        // Converted anew each frame, so the banner follows a moving camera.
        const Vector3 place = CustomUICamera::_pInstance()->_camera->ViewportToWorldPoint({point.x, point.y, 0});
        _rect->Owner()->SetPosition({place.x, place.y, 0});
        co_await NextFrame();
    }
}

void MissionCompletedPill::Reset() {
    _isActive = false;
    Owner()->SetActive(false);
}
