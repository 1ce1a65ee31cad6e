/// A panel for trying the sound facade: set a flag, and the next frame acts on it and clears it.
#pragma once

#include "engine/scene/Component.h"

/// It needs a facade that has the channel "Game" and the sounds that it names.
class TestSF : public engine::Component {
public:
    static void Describe(engine::Type<TestSF>& type);

    float gameChannelVolumeDB = 0;
    bool crossfade1 = false;
    bool crossfade2 = false;
    bool fadeOut = false;
    bool muteMusic = false;
    bool testSound = false;
    bool testSound2 = false;
    bool testLoop = false;
    bool testSoundRetrigger = false;
    bool testSoundRetriggerPitch = false;
    bool testGameMute = false;

private:
    void OnFrame() override;
    void ToggleLoop();

    bool _isLoop = false;
};
