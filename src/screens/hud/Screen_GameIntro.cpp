/*
 * Leaves the intro as soon as it is shown, because OnShowScreen calls the countdown's completion
 * handler directly. StartCountdown shows the countdown overlay instead and follows "Go" when the
 * overlay's shared completion event fires. OnExitScreen drops that subscription, so a later
 * countdown does not call this screen.
 */
#include "screens/hud/Screen_GameIntro.h"

#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"
#include "screens/hud/Overlay_Countdown.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

void Screen_GameIntro::Describe(Type<Screen_GameIntro>& type) {
    type.Base<ScreenBase>();
    type.Method("StartCountdown", &Screen_GameIntro::StartCountdown);
}

void Screen_GameIntro::StartCountdown() {
    Overlay_Countdown::onComplete().Add(this, &Screen_GameIntro::OnCountdownComplete);
    const auto screens = Facades<ScreenFacade>::Instance();
    screens->ManualShowScreen(screens->GetScreen("Overlay_Countdown"));
}

void Screen_GameIntro::OnCountdownComplete() { ScreenActions::Follow("Go"); }

void Screen_GameIntro::OnShowScreen() {
    ScreenBase::OnShowScreen();
    OnCountdownComplete();
}

void Screen_GameIntro::OnExitScreen() {
    ScreenBase::OnExitScreen();
    Overlay_Countdown::onComplete().RemoveAll(this);
}
