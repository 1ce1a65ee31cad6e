/// Shows on the Play button whether the selected bike is unlocked.
#pragma once

#include "engine/scene/Component.h"
#include "screens/ScreenFwd.h"

class StartButton : public engine::Component {
public:
    static void Describe(engine::Type<StartButton>& type);

    void RefreshAppearance();
    void RefreshAppearance(bool isVehicleUnlocked);

private:
    engine::Ref<engine::Image> _vehicleUnlockedIcon;
    engine::Ref<engine::Image> _vehicleLockedIcon;
};
