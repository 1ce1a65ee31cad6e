#include "screens/settings/UIGyroController.h"

#include "actors/input/GyroSteering.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

using namespace engine;
using namespace ScreenActions;

void UIGyroController::Describe(Type<UIGyroController>& type) {
    type.Field("_goGyroEnabled", &UIGyroController::_goGyroEnabled)
        .Field("_goGyroDisabled", &UIGyroController::_goGyroDisabled)
        .Field("_goTouchEnabled", &UIGyroController::_goTouchEnabled)
        .Field("_goTouchDisabled", &UIGyroController::_goTouchDisabled);
    type.Method("OnBtnToggleGyroOn", &UIGyroController::OnBtnToggleGyroOn)
        .Method("OnBtnToggleGyroOff", &UIGyroController::OnBtnToggleGyroOff)
        .Method("Close", &UIGyroController::Close);
}

void UIGyroController::SetupController() { OnToggleGyro(Input::IsGyroscopeEnabled()); }

void UIGyroController::SetupAndShow() {
    SetupController();
    Owner()->SetActive(true);
}

void UIGyroController::OnToggleGyro(bool isOn) {
    Show(_goGyroEnabled, isOn);
    Show(_goTouchDisabled, isOn);
    Show(_goGyroDisabled, !isOn);
    Show(_goTouchEnabled, !isOn);
    GyroSteering::ToggleGyro(isOn);
}

void UIGyroController::OnBtnToggleGyroOn() {
    PlayClick();
    OnToggleGyro(true);
}

void UIGyroController::OnBtnToggleGyroOff() {
    PlayClick();
    OnToggleGyro(false);
}

void UIGyroController::Close() {
    PlayClick();
    Owner()->SetActive(false);
}
