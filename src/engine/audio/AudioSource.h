/// Plays one clip at a time, in plain stereo or from its object's position.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Enum.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace engine {

ENGINE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

/// The settings are plain fields, taken up once a frame. Sounds ignore the time scale, and end on time without a
/// sound device too. Disabling the source stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);
    AudioSource();
    ~AudioSource() override;

    /// Starts the clip from its beginning. Without a clip, or while disabled, it only stops what was playing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds into the playing clip.
    float PlaybackTime() const;

    /// What the next Play starts; changing it leaves a playing sound alone.
    Ref<AudioClip> clip;
    Ref<AudioMixerGroup> outputGroup;
    bool playOnEnable = false;
    bool loop = false;
    bool mute = false;
    float volume = 1;  // heard up to 1
    float pitch = 1;
    float pan = 0;           // -1 left to 1 right
    float spatialBlend = 0;  // 0 plain stereo, 1 fully positioned
    float spread = 0;        // degrees: 0 a point, 180 all around, 360 mirrored
    float dopplerLevel = 0;
    float reverbZoneMix = 1;  // without effect, as the world has no reverb zones
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    /// For Custom: the gain by distance over maxDistance. An empty curve falls off linearly.
    Curve customRolloff;

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<class Voice> _voice;
};

}  // namespace engine
