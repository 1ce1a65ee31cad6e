/*
 * Each late frame this fits the graphic round the focused widget, or hides it when there is none
 * to see; Nudge widens the margin for a moment after a key was held back.
 */
#include "ui/navigation/FocusFrame.h"

#include "engine/gui/Graphic.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ui/navigation/ScreenDpadNavManager.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

void FocusFrame::Describe(Type<FocusFrame>& type) {
    type.Field("_margin", &FocusFrame::_margin)
        .Field("_pulse", &FocusFrame::_pulse)
        .Field("_nudge", &FocusFrame::_nudge)
        .Field("_nudgeSeconds", &FocusFrame::_nudgeSeconds);
}

void FocusFrame::OnLateFrame() {
    const Ref<Graphic> frame = GetComponent<Graphic>();
    const Ref<Graphic> widget = ScreenElementLinks::_pFocusElement();
    frame->SetEnabled(widget && ScreenElementLinks::IsSeen(*widget));
    if (!frame->IsEnabled()) return;

    const std::array<Vector3, 4> corners = widget->GetRectTransform()->WorldCorners();
    // With the defaults the margin swings between 12 and 16, before the nudge is added.
    const float margin = _margin + _pulse * std::abs(std::sin(3 * Time::UnscaledNow())) + Nudge();
    const Vector2 size = Owner()->InverseTransformVector(corners[2] - corners[0]).XY();
    frame->GetRectTransform()->SetSizeDelta(Max(size, -size) + Vector2::One() * 2 * margin);
    Owner()->SetPosition((corners[0] + corners[2]) / 2);
}

float FocusFrame::Nudge() const {
    if (!ScreenDpadNavManager::_pIsInitialised()) return 0;
    const float age = Time::UnscaledNow() - ScreenDpadNavManager::_pInstance()->_pHeldBackTime();
    if (age < 0 || age >= _nudgeSeconds) return 0;
    // Squaring makes the spring fade fast at first: with the defaults, 0.2 of 0.4 seconds leaves
    // 0.5, so 28 shrinks to 7.
    const float left = 1 - age / _nudgeSeconds;
    return _nudge * left * left;
}
