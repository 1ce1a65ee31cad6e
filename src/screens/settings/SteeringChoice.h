/// The choice between tilt and touch steering, and the two screens that offer it.
#pragma once

#include "ui/screens/ScreenBase.h"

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
    // The lit and unlit pictures of the two choices.
    engine::Ref<engine::SceneObject> _goGyroEnabled;
    engine::Ref<engine::SceneObject> _goGyroDisabled;
    engine::Ref<engine::SceneObject> _goTouchEnabled;
    engine::Ref<engine::SceneObject> _goTouchDisabled;
};

/// Before the tutorial. Without a tilt sensor it passes on at once.
class ScreenFtueGyroSelect : public ScreenBase {
public:
    static void Describe(engine::Type<ScreenFtueGyroSelect>& type);

    void OnButtonNextPressed();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<UIGyroController> _uiGyroOverlay;
};

class ScreenNeonSettings : public ScreenBase {
public:
    static void Describe(engine::Type<ScreenNeonSettings>& type);

    void OnButtonBackPressed();

protected:
    void OnShowScreen() override;

private:
    engine::Ref<UIGyroController> _uiGyroOverlay;
};
