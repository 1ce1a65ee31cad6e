/*
 * Runs a routine once the screen is shown: three numbers for half a second each, 1.5 seconds in
 * all, then the last word, the exit and the event. The event is held globally rather than by an
 * instance, so listeners can subscribe before an overlay exists.
 */
#include "screens/hud/Overlay_Countdown.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "ui/screens/ScreenFacade.h"

using namespace engine;

namespace {

struct CountdownStatics {
    Event<> onComplete;
};

}  // namespace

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
    // No wait follows the last word, so it stays only as long as the exit lets it. The exit is
    // asked for before the event, so listeners run when the overlay has already been told to
    // leave.
    Exit();
    onComplete()();
}
