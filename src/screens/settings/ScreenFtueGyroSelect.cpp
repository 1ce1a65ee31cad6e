/*
 * Shows the tilt or touch choice through a UIGyroController and follows Next when the player
 * presses on.
 */
#include "screens/settings/ScreenFtueGyroSelect.h"

#include "actors/input/GyroSteering.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;

void ScreenFtueGyroSelect::Describe(Type<ScreenFtueGyroSelect>& type) {
    type.Base<ScreenBase>().Field("_uiGyroOverlay", &ScreenFtueGyroSelect::_uiGyroOverlay);
    type.Method("OnButtonNextPressed", &ScreenFtueGyroSelect::OnButtonNextPressed);
}

void ScreenFtueGyroSelect::OnShowScreen() {
    ScreenBase::OnShowScreen();
    if (!Input::HasGyroscope()) {
        // Tilt is switched off before moving on, so that no earlier setting stays in force on a
        // device that cannot use it.
        GyroSteering::ToggleGyro(false);
        OnButtonNextPressed();
    }
    _uiGyroOverlay->SetupController();
}

void ScreenFtueGyroSelect::OnButtonNextPressed() { ClickAndFollow("Next"); }
