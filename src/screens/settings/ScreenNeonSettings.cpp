/*
 * Ties the settings screen to its steering choice and follows Back when its button is pressed.
 */
#include "screens/settings/ScreenNeonSettings.h"

#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;

void ScreenNeonSettings::Describe(Type<ScreenNeonSettings>& type) {
    type.Base<ScreenBase>().Field("_uiGyroOverlay", &ScreenNeonSettings::_uiGyroOverlay);
    type.Method("OnButtonBackPressed", &ScreenNeonSettings::OnButtonBackPressed);
}

void ScreenNeonSettings::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Done at each showing, since the steering may have been changed elsewhere in the meantime.
    _uiGyroOverlay->SetupController();
}

void ScreenNeonSettings::OnButtonBackPressed() { ClickAndFollow("Back"); }
