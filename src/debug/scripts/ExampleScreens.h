/// Screens for trying out focus navigation.
#pragma once

#include "ui/navigation/DpadNavLayer.h"
#include "ui/navigation/ScreenElementLinks.h"

/// Moves the focus with the arrow keys and presses with the space bar, without the navigation manager.
class ScreenElementLinksTestScreen : public ScreenBase {
public:
    static void Describe(engine::Type<ScreenElementLinksTestScreen>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnFocusElementChanged(ScreenElementLinks::Widget oldFocus, ScreenElementLinks::Widget newFocus);

    bool _enableHighlight = false;
    bool _enableInput = false;
};

/// The smallest focus marker: an arrow that jumps to the focused widget, which is all that the game's own layer does.
class ExampleDpadNavLayer : public DpadNavLayer {};
