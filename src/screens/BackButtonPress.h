/// Lets the device's back button press the button on this object, where a flow link alone would skip the screen's work.
#pragma once

#include "engine/scene/Component.h"

class BackButtonPress : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;
    void OnBackButton(bool& isHandled);
};
