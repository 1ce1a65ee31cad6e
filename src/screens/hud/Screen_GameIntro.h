/// The screen before a ride, and its countdown.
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

class Overlay_Countdown : public ScreenBase {
public:
    static void Describe(engine::Type<Overlay_Countdown>& type);

    static engine::Event<>& onComplete();

    void Exit();

protected:
    void OnShowScreen() override;

private:
    engine::Routine CountDown();

    engine::Ref<engine::Text> countdownLabel;
    int countdown = 0;
};
