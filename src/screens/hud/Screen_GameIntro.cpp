#include "screens/hud/Screen_GameIntro.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "screens/ScreenActions.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

struct CountdownStatics {
    Event<> onComplete;
};

}  // namespace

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

void Overlay_Countdown::Describe(Type<Overlay_Countdown>& type) {
    type.Base<ScreenBase>().Field("countdownLabel", &Overlay_Countdown::countdownLabel);
}

Event<>& Overlay_Countdown::onComplete() { return Global<CountdownStatics>().onComplete; }

void Overlay_Countdown::Exit() { Facades<ScreenFacade>::Instance()->ManualExitScreen(this); }

void Overlay_Countdown::OnShowScreen() {
    ScreenBase::OnShowScreen();
    StartRoutine(CountDown());
}

Routine Overlay_Countdown::CountDown() {
    for (countdown = 3; countdown > 0; countdown--) {
        countdownLabel->SetText(ToText(countdown));
        co_await Seconds(0.5f);
    }
    countdownLabel->SetText("GO!");
    Exit();
    onComplete()();
}
