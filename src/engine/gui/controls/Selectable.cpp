/*
 * Keeps the state of a control, namely its holding pointers, hover, focus and own flag, and turns
 * it into a look. Pointer events change the state at once, while the look catches up when drawing
 * asks for it. Subclasses hear of a press through OnPressChanged.
 */
#include "engine/gui/controls/Selectable.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/RectTransform.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float TintRate = 5;      // a second
constexpr float ScaleRate = 0.8f;  // a second

}  // namespace

void Selectable::Look::Describe(Type<Look>& type) { type.Field("tint", &Look::tint).Field("scale", &Look::scale); }

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::_interactable)
        .Field("hover", &Selectable::_hoverLook)
        .Field("focus", &Selectable::_focusLook)
        .Field("press", &Selectable::_pressLook)
        .Field("disabled", &Selectable::_disabledLook)
        .Field("focusMarker", &Selectable::_focusMarker);
}

bool Selectable::AcceptsInput() const {
    if (!_interactable || !IsActiveAndEnabled()) return false;
    // One enabled group that is not interactable, at any height, is enough to block input.
    // Disabled groups are passed over.
    for (Ref<SceneObject> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>();
        if (group && group->IsEnabled() && !group->IsInteractable()) return false;
    }
    return true;
}

void Selectable::OnSelect() { SetSelected(true); }
void Selectable::OnDeselect() { SetSelected(false); }

void Selectable::SetSelected(bool isSelected) {
    _isSelected = isSelected;
    if (_focusMarker) _focusMarker->SetActive(isSelected);
}

Selectable::Look Selectable::TargetLook() const {
    // The order is the priority: a control that is pressed, focused and hovered shows the press
    // look.
    if (!_interactable) return _disabledLook;
    if (IsPressed()) return _pressLook;
    if (_isSelected) return _focusLook;
    return _isHovered ? _hoverLook : Look{};
}

Selectable::Look Selectable::AdvanceLook() {
    // 0 means it was already asked in this frame, so the look does not advance twice. Above 1 it
    // was out of sight, or is drawn for the first time, and takes its look without easing.
    const int framesUnseen = Time::FrameCount() - std::exchange(_lookFrame, Time::FrameCount());
    const Look target = TargetLook();
    if (framesUnseen > 1 || IsPressed()) _look = target;
    if (framesUnseen != 1) return _look;

    const float seconds = Time::UnscaledDelta();
    for (float Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        // At this rate a tint goes from 1 to 1.15 in 0.03 seconds.
        _look.tint.*channel = MoveTowards(_look.tint.*channel, target.tint.*channel, TintRate * seconds);
    }
    _look.scale = MoveTowards(_look.scale, target.scale, ScaleRate * seconds);
    return _look;
}

void Selectable::OnPointerDown(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    _pointers.push_back(event.pointerId);
    // A second finger on a held control is recorded but gives no new notice.
    if (_pointers.size() == 1) OnPressChanged(true);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
    // Input is not checked here, so a control switched off while held still gets its release.
    // Pointers that were not recorded on the way down change nothing.
    if (std::erase(_pointers, event.pointerId) > 0 && _pointers.empty()) OnPressChanged(false);
}

void Selectable::OnWake() {
    RectTransform::Of(Owner());
    // Brings the marker in line with the state, whichever way it was left in the scene.
    SetSelected(_isSelected);
}

}  // namespace engine
