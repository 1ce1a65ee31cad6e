/// The choice between tilt and touch steering, as the tutorial and the settings offer it.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Graphic;
}  // namespace engine
class TavrinNGUILocalize;

class UIGyroController : public engine::Component {
public:
    static void Describe(engine::Type<UIGyroController>& type);

    void SetupController();
    void SetupAndShow();
    void OnToggleGyro(bool isOn);
    void OnBtnToggleGyroOn();
    void OnBtnToggleGyroOff();
    void Close();

private:
    void OnWake() override;

    // The two choices, and their lit and unlit pictures.
    engine::Ref<engine::Graphic> _tiltChoice;
    engine::Ref<engine::Graphic> _touchChoice;
    engine::Ref<engine::SceneObject> _goGyroEnabled;
    engine::Ref<engine::SceneObject> _goGyroDisabled;
    engine::Ref<engine::SceneObject> _goTouchEnabled;
    engine::Ref<engine::SceneObject> _goTouchDisabled;
    // Where there is nothing to tilt, the tilt choice's hint says so in place of how to steer with it.
    engine::Ref<TavrinNGUILocalize> _tiltHint;
    std::string _noTiltKey;
    std::string _tiltKey;
};
