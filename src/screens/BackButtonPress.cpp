#include "screens/BackButtonPress.h"

#include "engine/gui/Button.h"
#include "ui/input/BackButtonHandler.h"

void BackButtonPress::OnEnable() {
    BackButtonHandler::_pOnDeviceBackButtonPressed().Add(this, &BackButtonPress::OnBackButton);
}

void BackButtonPress::OnDisable() { BackButtonHandler::_pOnDeviceBackButtonPressed().RemoveAll(this); }

void BackButtonPress::OnBackButton(bool& isHandled) {
    const auto button = GetComponent<engine::Button>();
    if (isHandled || !button->AcceptsInput()) return;
    isHandled = true;
    button->Click();
}
