/*
 * Turns the device's back press into a click on the sibling button while this component is
 * enabled.
 */
#include "screens/BackButtonPress.h"

#include "engine/gui/Widgets.h"
#include "engine/gui/controls/Button.h"
#include "ui/input/BackButtonHandler.h"

void BackButtonPress::OnEnable() {
    BackButtonHandler::_pOnDeviceBackButtonPressed().Add(this, &BackButtonPress::OnBackButton);
}

void BackButtonPress::OnDisable() { BackButtonHandler::_pOnDeviceBackButtonPressed().RemoveAll(this); }

void BackButtonPress::OnBackButton(bool& isHandled) {
    const auto button = GetComponent<engine::Button>();
    const bool isWithinReach = button->AcceptsInput() && engine::Widgets::TapPoint(Owner());
    // A press that another listener has claimed is left alone, and one that can't reach the button
    // stays unclaimed for the others.
    if (isHandled || !isWithinReach) return;
    isHandled = true;
    button->Click();
}
