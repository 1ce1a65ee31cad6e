/*
 * Shows one of two icons by whether the selected vehicle is unlocked. The refresh without an
 * argument asks the start screen, which must exist by then, and hands the answer to the other.
 */
#include "screens/menu/StartButton.h"

#include "engine/gui/Image.h"
#include "engine/reflection/Type.h"
#include "screens/menu/Screen_Start.h"

using namespace engine;

void StartButton::Describe(Type<StartButton>& type) {
    type.Field("_vehicleUnlockedIcon", &StartButton::_vehicleUnlockedIcon)
        .Field("_vehicleLockedIcon", &StartButton::_vehicleLockedIcon)
        .Method("RefreshAppearance", static_cast<void (StartButton::*)()>(&StartButton::RefreshAppearance));
}

void StartButton::RefreshAppearance() { RefreshAppearance(Screen_Start::_pInstance()->IsSelectedVehicleUnlocked()); }

void StartButton::RefreshAppearance(bool isVehicleUnlocked) {
    // An icon that was not assigned is passed over.
    if (_vehicleUnlockedIcon) _vehicleUnlockedIcon->SetEnabled(isVehicleUnlocked);
    if (_vehicleLockedIcon) _vehicleLockedIcon->SetEnabled(!isVehicleUnlocked);
}
