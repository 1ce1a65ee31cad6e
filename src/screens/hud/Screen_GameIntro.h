/// The screen before a ride: it moves on into the ride at once, or after the countdown that StartCountdown shows.
#pragma once

#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

class Screen_GameIntro : public ScreenBase {
public:
    static void Describe(engine::Type<Screen_GameIntro>& type);

    void StartCountdown();
    void OnCountdownComplete();

protected:
    void OnShowScreen() override;
    void OnExitScreen() override;
};
