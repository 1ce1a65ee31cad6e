#include "ui/navigation/FocusFrame.h"

#include "engine/gui/Canvas.h"
#include "engine/gui/Graphic.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

void FocusFrame::Describe(Type<FocusFrame>& type) {
    type.Field("_margin", &FocusFrame::_margin).Field("_pulse", &FocusFrame::_pulse);
}

namespace {

/// A screen that fades out as it leaves, such as the garage when a ride begins, takes its focus with it.
bool IsShown(const Graphic& widget) {
    float alpha = 1;
    for (Ref<SceneObject> object = widget.Owner(); object; object = object->Parent()) {
        if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) alpha *= group->Alpha();
    }
    return alpha >= 0.5f;
}

}  // namespace

void FocusFrame::OnLateFrame() {
    const Ref<Graphic> frame = GetComponent<Graphic>();
    const Ref<Graphic> widget = ScreenElementLinks::_pFocusElement();
    frame->SetEnabled(widget && IsShown(*widget));
    if (!frame->IsEnabled()) return;

    const std::array<Vector3, 4> corners = widget->GetRectTransform()->WorldCorners();
    const float margin = _margin + _pulse * std::abs(std::sin(3 * Time::UnscaledNow()));
    const Vector2 size = Owner()->InverseTransformVector(corners[2] - corners[0]).XY();
    frame->GetRectTransform()->SetSizeDelta(Max(size, -size) + Vector2::One() * 2 * margin);
    Owner()->SetPosition((corners[0] + corners[2]) / 2);
}
