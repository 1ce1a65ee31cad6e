/*
 * Moves, fades or scales widgets a little in each frame, with the settings registered in Describe.
 * The two movers share Place and Slide, which work on anchored positions; the flight to another
 * rectangle uses world positions instead. Swings are computed afresh from the global clock, while
 * the other motions step on from the widget's present state.
 */
#include "ui/widgets/UIElementMovers.h"

#include "engine/gui/Image.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

constexpr float ARRIVAL_DISTANCE = 0.1f;

void Place(const Component& widget, Vector3 position) {
    RectTransform::Of(widget.Owner())->SetAnchoredPosition(position.XY());
}

/// Moves one frame's way, and returns the distance that is left.
float Slide(const Component& widget, Vector3 goal, float speed) {
    // A speed of 2 covers 200 units a second, or 4 in a frame of 0.02 seconds. The goal should lie
    // at z 0: the move keeps x and y alone, but the distance returned counts the goal's z.
    const Vector3 from(RectTransform::Of(widget.Owner())->AnchoredPosition());
    const Vector2 to = MoveTowards(from, goal, Time::Delta() * speed * 100).XY();
    Place(widget, Vector3(to));
    return Distance(Vector3(to), goal);
}

}  // namespace

void UIElementMover::Describe(Type<UIElementMover>& type) {
    type.Field("_positionA", &UIElementMover::_positionA)
        .Field("_positionB", &UIElementMover::_positionB)
        .Field("_moveToRect", &UIElementMover::_moveToRect)
        .Field("_speed", &UIElementMover::_speed)
        .Field("_isCyclic", &UIElementMover::_isCyclic)
        .Field("_loop", &UIElementMover::_loop);
}

void UIElementMover::OnEnable() {
    // A zero _positionA means that there is no A. The world position is then kept, for OnDisable
    // to restore.
    if (_positionA != Vector3::Zero()) {
        Place(*this, _positionA);
    } else {
        _initPosition = Owner()->Position();
    }
}

void UIElementMover::OnFrame() {
    if (_loop && _isCyclic) {
        // With a _speed of 2, a clock of 3 gives 1 / 2: halfway, on the way back to A. A _speed of
        // 0 would divide by zero, so it holds the widget at A.
        Place(*this, Lerp(_positionA, _positionB, _speed != 0 ? PingPong(Time::Now(), _speed) / _speed : 0));
    } else if (_loop) {
        if (Slide(*this, _positionB, _speed) < ARRIVAL_DISTANCE) Place(*this, _positionA);
    } else if (_positionA != Vector3::Zero()) {
        Slide(*this, _positionB, _speed);
    } else {
        const Vector3 goal = _moveToRect->Owner()->Position();
        // Speed here is in world units a second, without Slide's factor of 100: 4 moves 4 units a
        // second, or 2 in portrait.
        Owner()->SetPosition(
            MoveTowards(Owner()->Position(), goal, Time::Delta() * _speed * (Screen::IsPortrait() ? 0.5f : 1)));
        if (Distance(Owner()->Position(), goal) < ARRIVAL_DISTANCE) _onReachedPosition();
    }
}

void UIArrowMover::Describe(Type<UIArrowMover>& type) {
    type.Field("_positionA", &UIArrowMover::_positionA)
        .Field("_positionB", &UIArrowMover::_positionB)
        .Field("_speed", &UIArrowMover::_speed)
        .Field("_isCyclic", &UIArrowMover::_isCyclic)
        .Field("_isLeft", &UIArrowMover::_isLeft)
        .Field("_isRight", &UIArrowMover::_isRight);
}

void UIArrowMover::OnStart() {
    if (!_isCyclic) Place(*this, _positionA);
}

void UIArrowMover::OnFrame() {
    if (_isCyclic) {
        // Here a higher speed swings faster, unlike in UIElementMover: 2 takes half a second each
        // way.
        Place(*this, Lerp(_positionA, _positionB, PingPong(Time::Now() * _speed, 1)));
    } else if (Slide(*this, _positionB, _speed) <= ARRIVAL_DISTANCE) {
        Place(*this, _positionA);
    }
}

void UIElementAlphaFader::Describe(Type<UIElementAlphaFader>& type) {
    type.Field("_uiImages", &UIElementAlphaFader::_uiImages)
        .Field("_fadeIn", &UIElementAlphaFader::_fadeIn)
        .Field("_speed", &UIElementAlphaFader::_speed);
}

void UIElementAlphaFader::OnEnable() {
    for (const Ref<Image> image : _uiImages) image->SetColor(_fadeIn ? Color::Clear() : Color::White());
}

void UIElementAlphaFader::OnFrame() {
    const Color goal = _fadeIn ? Color::White() : Color::Clear();
    // Each frame covers a share of what is left, so the fade slows as it nears its goal. With a
    // speed of 2 and frames of 0.1 seconds, alpha falls from 1 to 0.8, then 0.64.
    for (const Ref<Image> image : _uiImages) image->SetColor(Lerp(image->GetColor(), goal, Time::Delta() * _speed));
}

void UIElementScaler::Describe(Type<UIElementScaler>& type) {
    type.Field("_startScale", &UIElementScaler::_startScale)
        .Field("_endScale", &UIElementScaler::_endScale)
        .Field("_speed", &UIElementScaler::_speed);
}

void UIElementScaler::OnFrame() {
    // The speed applies to the length of the whole vector: from (1, 1, 1) to (2, 2, 1) is about
    // 1.41, which takes 1.41 seconds at a speed of 1.
    Owner()->SetLocalScale(MoveTowards(Owner()->LocalScale(), _endScale, Time::Delta() * _speed));
}
