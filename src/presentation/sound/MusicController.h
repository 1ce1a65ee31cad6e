/// Small components that lean on the sound facade.
#pragma once

#include "core/startup/InitialisationObject.h"

/// A start-up step that fades in the menu music as soon as there is a sound facade.
class MusicController : public InitialisationObject {
    void startInitialising() override;
    void OnFrame() override;
    void StartMusic();

    bool _waitingToStart = false;
};

class MakeAudioListenerFollowThisOnAwake : public engine::Component {
    void OnWake() override;
};
