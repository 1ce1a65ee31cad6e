/*
 * Registers itself as the selector of ScreenDpadNavManager with the screen, and moves _arrow to
 * the position of the widget that SelectWidget receives.
 */
#include "ui/navigation/DpadNavLayer.h"

#include "engine/gui/Graphic.h"
#include "engine/reflection/Type.h"

using namespace engine;

void DpadNavLayer::Describe(Type<DpadNavLayer>& type) {
    type.Base<ScreenBase>().Field("_arrow", &DpadNavLayer::_arrow);
}

void DpadNavLayer::OnRegisterScreen() { ScreenDpadNavManager::_pInstance()->SetSelector(this); }
void DpadNavLayer::SelectWidget(Ref<Graphic> widget) { _arrow->SetPosition(widget->Owner()->Position()); }
