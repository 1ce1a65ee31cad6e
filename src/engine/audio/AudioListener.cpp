/*
 * Keeps the master volume and the enabled listeners in the global AudioSystem, where enabling
 * appends and disabling removes, so the latest stands last.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

float AudioListener::Volume() { return Global<AudioSystem>().volume; }
void AudioListener::SetVolume(float volume) { Global<AudioSystem>().volume = Clamp01(volume); }

void AudioListener::OnEnable() { Global<AudioSystem>().listeners.push_back(this); }
void AudioListener::OnDisable() { std::erase(Global<AudioSystem>().listeners, Ref(this)); }

}  // namespace engine
