/*
 * Collects the controls under a screen and makes sure each has an element, so that input can be
 * switched for the whole screen at once. The list is a snapshot: controls added afterwards are
 * missed until FindElements runs again.
 */
#include "ui/elements/ScreenInputElements.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/base/Log.h"
#include "engine/gui/controls/Button.h"

using namespace engine;

ScreenInputElements::ScreenInputElements(Ref<IScreen> screen) : _screen(screen) {
    // Only logged; FindElements then leaves the list empty and later calls do nothing.
    if (!screen) Log::Error("[ScreenInputElements] screen is null");
    FindElements();
}

void ScreenInputElements::FindElements() {
    _elements.clear();
    if (!_screen) return;
    // Inactive objects are included, so controls that are hidden now are covered too.
    const auto controls = _screen->_pSceneObject()->GetComponentsInChildren<Selectable>(Inactive::Include);
    for (const Ref<Selectable> control : controls) {
        if (control.As<Button>()) _elements.push_back(Extensions::EnsureComponent<ScreenButton>(control->Owner()));
    }
    // The second pass puts the rest after the buttons: slider, button A, button B become A, B,
    // slider.
    for (const Ref<Selectable> control : controls) {
        if (control.As<Button>()) continue;
        _elements.push_back(Extensions::EnsureComponent<ScreenGenericInputElement>(
            control->Owner(), [&](Ref<ScreenGenericInputElement> added) { added->SetCoreInputImpl(control); }));
    }
}

void ScreenInputElements::RequestDisableElements(bool wantDisabled, Ref<Object> context) {
    // Pass the same context to undo it. An element found later does not receive an earlier
    // request.
    ForEachElement([&](Ref<ScreenInputElementBase> element) { element->RequestDisableInput(wantDisabled, context); });
}
