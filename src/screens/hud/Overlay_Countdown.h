/// Counts three, two, one over the road, then says go and tells whoever waits for it.
#pragma once

#include "engine/base/Event.h"
#include "screens/ScreenFwd.h"
#include "ui/screens/ScreenBase.h"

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
