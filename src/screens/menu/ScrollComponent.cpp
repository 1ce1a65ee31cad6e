/*
 * Moves a strip of cards sideways with a drag, and with momentum after release, until it rests on
 * one card. In a frame, OnFrame takes the velocity from the pointer, moves the strip, eases it
 * back inside its limits, and then heads for a requested card or settles on the nearest one. Both
 * ways share _targetIndex: a request sets it, and without a request it is worked out from the
 * position. A press cancels a request. Nothing scrolls until Init has supplied cards.
 */
#include "screens/menu/ScrollComponent.h"

#include <cmath>

#include "core/defines/GlobalDefines.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Global.h"
#include "engine/gui/RectTransform.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "progression/widgets/ModuleButton.h"
#include "screens/menu/Screen_Upgrade.h"

using namespace engine;

namespace {

// Canvas units per second, above which a press is no longer taken for a press on the card.
constexpr float FastDrag = 120;
constexpr float FastGlide = 300;
constexpr float ArrivalDistance = 5;

struct Statics {
    ScrollComponent::OnTarget onTarget;
};

void SetCardSelectable(bool isSelectable) {
    if (const auto screen = Screen_Upgrade::_pInstance()) screen->SetCardSelectButtonArea(isSelectable);
}

}  // namespace

void ScrollComponent::Describe(Type<ScrollComponent>& type) {
    type.Field("_learpingSpeed", &ScrollComponent::_learpingSpeed)
        .Field("_spacing", &ScrollComponent::_spacing)
        .Field("_scrollingPart", &ScrollComponent::_scrollingPart)
        .Method("Step", &ScrollComponent::Step);
}

ScrollComponent::OnTarget& ScrollComponent::_onTarget() { return Global<Statics>().onTarget; }

// The cards must share one width, since Pitch() reads only the first. Three cards of 200 with a
// spacing of 25 lie at 0, 225 and 450. The last adds nothing to _contentWidth, which is then 450,
// so the strip's position ranges from -450 to 0.
void ScrollComponent::Init(const std::vector<Ref<ModuleButton>>& buttonsInScene) {
    Clear();
    _elements = buttonsInScene;
    _contentWidth = 0;
    for (int i = 0; i < std::ssize(_elements); i++) {
        const auto object = _elements[i]->Owner();
        const float pitch = _elements[i]->_pWidth() + _spacing;
        object->SetParent(_scrollingPart->Owner(), false);
        object->SetLocalScale(_elements[i]->_pScale());
        object->SetLocalPosition({pitch * i, 0, 0});
        if (i + 1 < std::ssize(_elements)) _contentWidth += pitch;
    }
}

void ScrollComponent::Clear() {
    _elements.clear();
    Extensions::DestroyChildren(_scrollingPart->Owner());
}

// The index is not clamped here: the caller must pass one that has a card, as Step() does.
void ScrollComponent::ScrollTo(int index) {
    _hasTarget = true;
    _targetIndex = index;
}

void ScrollComponent::Step(int places) {
    if (!_elements.empty()) ScrollTo(Clamp(_targetIndex + places, 0, static_cast<int>(_elements.size()) - 1));
}

float ScrollComponent::Pitch() const { return _elements.front()->_pWidth() + _spacing; }
float ScrollComponent::Position() const { return _scrollingPart->AnchoredPosition().x; }
void ScrollComponent::SetPosition(float x) {
    _scrollingPart->SetAnchoredPosition({x, _scrollingPart->AnchoredPosition().y});
}

void ScrollComponent::OnFrame() {
    if (_elements.empty() || !_allowScrolling) return;
    UpdateDrag();
    SetPosition(Position() + _velocity * Time::UnscaledDelta());
    if (!_isDragging && std::abs(_velocity) < 1) _isMoving = false;

    if (const float inside = Clamp(Position(), -_contentWidth, 0); inside != Position()) {
        // Half of the overshoot is gone after 0.03 seconds, whatever the frame length.
        SetPosition(Lerp(Position(), inside, 1 - std::pow(0.5f, Time::UnscaledDelta() * LIMIT_EASE_LAMBDA_INV)));
        _isMoving = true;
    }

    if (!_hasTarget) UpdateCloser();
    if (!_isDragging) _hasTarget ? LerpToTarget() : UpdateCloser();
    for (const auto button : _elements) button->HasFocus(button->_index == _targetIndex);
}

void ScrollComponent::UpdateDrag() {
    const float delta = Time::UnscaledDelta();
    if (!Input::GetMouseButton(0)) {
        _isDragging = false;
        _velocity *= std::pow(0.5f, delta * MOMENTUM_LAMBDA_INV);
        return;
    }
    _hasTarget = false;
    // The first frame of a press has no earlier pointer position to measure from, and a zero delta
    // would divide by zero.
    if (_isDragging && delta > 0) {
        // The cards stay under the finger at any size of window.
        const auto frame = RectTransform::Of(Owner());
        const float unitsPerPixel = frame->Width() / frame->ScreenRect().width;
        _velocity = (Input::MousePosition().x - _previousMousePos.x) * unitsPerPixel / delta;
    }
    _previousMousePos = Input::MousePosition();
    _isDragging = _isMoving = true;
}

void ScrollComponent::UpdateCloser() {
    const float speed = std::abs(_velocity);
    if (_isDragging && speed > FastDrag) SetCardSelectable(false);
    if (!_isDragging && speed < VELOCITY_SNAP) {
        SetPosition(Lerp(Position(), -Pitch() * _targetIndex, Time::UnscaledDelta() * SNAP_SPEED));
        SetCardSelectable(speed < FastGlide);
    }
    // The strip moves left as the index grows. With a pitch of 100 and a position of -160 this
    // gives (50 + 160) / 100 = 2.1, so card 2, whose place is -200.
    _targetIndex = Clamp(ToInt((Pitch() / 2 - Position()) / Pitch()), 0, static_cast<int>(_elements.size()) - 1);
}

void ScrollComponent::LerpToTarget() {
    const float goal = -Pitch() * _targetIndex;
    // Easing covers a fraction of the remaining way, so arrival is a band around the goal.
    // _hasTarget is cleared before the event, so that a listener may request another card.
    if (GameDefines::GlobalDefines::IsApproximately(Position(), goal, ArrivalDistance)) {
        _hasTarget = false;
        _onTarget()(_targetIndex);
    }
    SetPosition(Lerp(Position(), goal, _learpingSpeed * Time::UnscaledDelta()));
}
