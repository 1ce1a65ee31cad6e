/// Before the tutorial, the choice of steering by tilt or by touch. Without a tilt sensor it passes on at once.
#pragma once

#include "screens/settings/UIGyroController.h"
#include "ui/screens/ScreenBase.h"

class ScreenFtueGyroSelect : public ScreenBase {
public:
    static void Describe(engine::Type<ScreenFtueGyroSelect>& type);

    void OnButtonNextPressed();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<UIGyroController> _uiGyroOverlay;
};
