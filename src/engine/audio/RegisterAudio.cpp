/*
 * Adds the component types to the given registry, while the loaders go to Resources, where both
 * clip endings lead to the same AudioClip::Load.
 */
#include "engine/audio/RegisterAudio.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/reflection/Registry.h"

namespace engine {

void RegisterAudio(Registry& registry) {
    registry.Add<AudioListener, AudioSource>();
    Resources::AddLoader<AudioClip>(".wav", &AudioClip::Load);
    Resources::AddLoader<AudioClip>(".ogg", &AudioClip::Load);
    Resources::AddLoader<AudioMixer>(".mixer", &AudioMixer::Load);
}

}  // namespace engine
