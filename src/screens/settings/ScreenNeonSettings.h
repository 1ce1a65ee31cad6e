/// The settings reached from the garage: the switches, the steering by tilt or by touch, the keys and the credits.
#pragma once

#include "screens/settings/UIGyroController.h"
#include "ui/screens/ScreenBase.h"

class ScreenNeonSettings : public ScreenBase {
public:
    static void Describe(engine::Type<ScreenNeonSettings>& type);

    void OnButtonBackPressed();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<UIGyroController> _uiGyroOverlay;
};
