/// The choice between tilt and touch steering, as the tutorial and the settings offer it.
#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Graphic;
}  // namespace engine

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
    // The two choices, and their lit and unlit pictures.
    engine::Ref<engine::Graphic> _tiltChoice;
    engine::Ref<engine::Graphic> _touchChoice;
    engine::Ref<engine::SceneObject> _goGyroEnabled;
    engine::Ref<engine::SceneObject> _goGyroDisabled;
    engine::Ref<engine::SceneObject> _goTouchEnabled;
    engine::Ref<engine::SceneObject> _goTouchDisabled;
};
