/*
 * Registers the credits screen's one handler, OnBack, which leaves by following the Back link.
 */
#include "screens/settings/Screen_Credits.h"

#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"

void Screen_Credits::Describe(engine::Type<Screen_Credits>& type) {
    type.Base<ScreenBase>();
    type.Method("OnBack", &Screen_Credits::OnBack);
}

void Screen_Credits::OnBack() { ScreenActions::Follow("Back"); }
