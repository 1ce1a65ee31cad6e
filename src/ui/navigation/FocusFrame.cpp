#include "ui/navigation/FocusFrame.h"

#include "engine/gui/Graphic.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

void FocusFrame::Describe(Type<FocusFrame>& type) {
    type.Field("_margin", &FocusFrame::_margin).Field("_pulse", &FocusFrame::_pulse);
}

void FocusFrame::OnLateFrame() {
    if (Input::TouchCount() > 0) {
        _isPointerInUse = true;
    } else if (Input::GetAxis("Horizontal") != 0 || Input::GetAxis("Vertical") != 0 || Input::GetButton("A")) {
        _isPointerInUse = false;
    }

    const Ref<Graphic> frame = GetComponent<Graphic>();
    const Ref<Graphic> widget = ScreenElementLinks::_pFocusElement();
    frame->SetEnabled(widget && !_isPointerInUse);
    if (!frame->IsEnabled()) return;

    const std::array<Vector3, 4> corners = widget->GetRectTransform()->WorldCorners();
    const float margin = _margin + _pulse * std::abs(std::sin(3 * Time::UnscaledNow()));
    const Vector2 size = Owner()->InverseTransformVector(corners[2] - corners[0]).XY();
    frame->GetRectTransform()->SetSizeDelta(Max(size, -size) + Vector2::One() * 2 * margin);
    Owner()->SetPosition((corners[0] + corners[2]) / 2);
}
