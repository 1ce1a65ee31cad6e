/*
 * Asks for the menu music once there is a sound facade, trying again each frame until then, and
 * makes the audio listener follow an object from the moment that object wakes.
 */
#include "presentation/sound/MusicController.h"

#include "core/defines/GlobalDefines.h"
#include "presentation/sound/SoundFacade.h"

using GameDefines::GlobalDefines;

void MusicController::startInitialising() {
    // Set even while the facade is still missing, because OnFrame() retries in this state alone;
    // it disables the component once the wait is over.
    _currentState = InitialisationState::FINISHED;
    _waitingToStart = !SoundFacade::_pInstance();
    if (!_waitingToStart) StartMusic();
}

void MusicController::OnFrame() {
    if (_currentState != InitialisationState::FINISHED) return;
    if (!_waitingToStart) return SetEnabled(false);
    startInitialising();
}

void MusicController::StartMusic() {
    SoundFacade::_pInstance()->PlayMusic(GlobalDefines::AUDIOHOOK_MUSIC_MENU, GlobalDefines::AUDIO_FADE_TIME_LAUNCH,
                                         false);
}

void MakeAudioListenerFollowThisOnAwake::OnWake() {
    if (SoundFacade::_pInstance()) SoundFacade::_pInstance()->MakeAudioListenerTrackTransform(Owner());
}
