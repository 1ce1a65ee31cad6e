/*
 * Flips one stored setting and puts it into effect. Flip changes and saves the value, then Apply
 * reads it back through IsOn to set the pictures and the sound. Apply also runs on enabling and
 * when the game-wide mute lifts.
 */
#include "screens/settings/SettingSwitch.h"

#include "core/defines/GlobalDefines.h"
#include "engine/reflection/Type.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/haptics/HapticManager.h"
#include "presentation/sound/SoundFacade.h"

using namespace engine;

void SettingSwitch::Describe(Type<SettingSwitch>& type) {
    type.Field("_setting", &SettingSwitch::_setting)
        .Field("_on", &SettingSwitch::_on)
        .Field("_off", &SettingSwitch::_off);
    type.Method("Flip", &SettingSwitch::Flip);
}

void SettingSwitch::OnWake() {
    // Leaving the pause screen lifts the game-wide mute, which would bring the music back.
    GameDefines::GlobalDefines::OnMuteSet().Add(this, [this](bool isMute) {
        if (!isMute) Apply();
    });
}

bool SettingSwitch::IsOn() const {
    // A key that was never stored reads as 1, so music (under "MusicOn") and sound start switched
    // on.
    return _setting == Setting::Vibration ? HapticManager::IsActive() : KeyValueStore::GetInt(StoreKey(), 1) != 0;
}

void SettingSwitch::Flip() {
    if (_setting == Setting::Vibration) {
        HapticManager::ToggleVibrate();
    } else {
        KeyValueStore::SetInt(StoreKey(), !IsOn());
    }
    KeyValueStore::Save();
    Apply();
}

void SettingSwitch::Apply() {
    _on->SetActive(IsOn());
    _off->SetActive(!IsOn());
    const auto sound = SoundFacade::_pInstance();
    // The pictures are already right by now; without a sound facade only the audio part is
    // skipped.
    if (!sound) return;
    if (_setting == Setting::Music) sound->_pMusicMuted(!IsOn());
    if (_setting == Setting::Sound) sound->SetSFXChannelMute(SoundFacade::MIXER_PARAM_SFX_MASTER_VOL, !IsOn());
}
