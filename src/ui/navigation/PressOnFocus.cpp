/*
 * While its own graphic has the focus, it hands the focus on to _handBackTo and, if the move came
 * from sideways input, clicks its button.
 */
#include "ui/navigation/PressOnFocus.h"

#include "engine/gui/Graphic.h"
#include "engine/gui/controls/Button.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "ui/navigation/ScreenElementLinks.h"

using namespace engine;

void PressOnFocus::Describe(Type<PressOnFocus>& type) { type.Field("_handBackTo", &PressOnFocus::_handBackTo); }

void PressOnFocus::OnLateFrame() {
    if (ScreenElementLinks::_pFocusElement() != GetComponent<Graphic>()) return;
    if (!Owner()->GetComponentInParent<ScreenElementLinks>()->TakeFocus(_handBackTo)) return;
    // Across 0.8 and up 0.3 clicks; a vertical or equal push only hands the focus back.
    if (std::abs(Input::GetAxis("Horizontal")) > std::abs(Input::GetAxis("Vertical"))) GetComponent<Button>()->Click();
}
