/*
 * Lets the player choose between tilt and touch steering and shows which is in force. The buttons
 * and both setup methods lead to OnToggleGyro, which passes the wish to GyroSteering, reads the
 * real state back from Input and lights the pictures from that.
 */
#include "screens/settings/UIGyroController.h"

#include "actors/input/GyroSteering.h"
#include "engine/gui/Graphic.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"
#include "ui/localisation/TavrinNGUILocalize.h"
#include "ui/navigation/FocusKeeper.h"

using namespace engine;
using namespace ScreenActions;

void UIGyroController::Describe(Type<UIGyroController>& type) {
    type.Field("_tiltChoice", &UIGyroController::_tiltChoice)
        .Field("_touchChoice", &UIGyroController::_touchChoice)
        .Field("_goGyroEnabled", &UIGyroController::_goGyroEnabled)
        .Field("_goGyroDisabled", &UIGyroController::_goGyroDisabled)
        .Field("_goTouchEnabled", &UIGyroController::_goTouchEnabled)
        .Field("_goTouchDisabled", &UIGyroController::_goTouchDisabled)
        .Field("_tiltHint", &UIGyroController::_tiltHint)
        .Field("_noTiltKey", &UIGyroController::_noTiltKey);
    type.Method("OnBtnToggleGyroOn", &UIGyroController::OnBtnToggleGyroOn)
        .Method("OnBtnToggleGyroOff", &UIGyroController::OnBtnToggleGyroOff)
        .Method("Close", &UIGyroController::Close);
}

void UIGyroController::OnWake() {
    // Keeps the hint's own key before OnToggleGyro can overwrite it, so this has to run first.
    if (_tiltHint) _tiltKey = _tiltHint->key;
}

// Passes the present state back in, which refreshes the pictures without asking for a change.
void UIGyroController::SetupController() { OnToggleGyro(Input::IsGyroscopeEnabled()); }

void UIGyroController::SetupAndShow() {
    SetupController();
    Owner()->SetActive(true);
    if (const auto keeper = Owner()->GetComponentInParent<FocusKeeper>()) {
        // Focus lands on the choice that is lit, read after SetupController has settled the state.
        keeper->FocusWhenShown(Input::IsGyroscopeEnabled() ? _tiltChoice : _touchChoice);
    }
}

void UIGyroController::OnToggleGyro(bool isOn) {
    GyroSteering::ToggleGyro(isOn);
    // Without a tilt sensor the steering stays with touch, and so does the lit choice.
    const bool isTilt = Input::IsGyroscopeEnabled();
    // The pictures work in crossed pairs: with tilt in force, the gyro one is lit and the touch
    // one unlit, and the other two are hidden.
    Show(_goGyroEnabled, isTilt);
    Show(_goTouchDisabled, isTilt);
    Show(_goGyroDisabled, !isTilt);
    Show(_goTouchEnabled, !isTilt);
    if (_tiltHint && !_noTiltKey.empty()) {
        // Asks whether a sensor exists, not whether it is in use, so a player who steers by touch
        // on a device with a sensor still sees the usual tilt hint.
        _tiltHint->key = Input::HasGyroscope() ? _tiltKey : _noTiltKey;
        _tiltHint->AssignTextFromKey();
    }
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
