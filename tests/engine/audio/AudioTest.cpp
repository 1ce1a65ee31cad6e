/*
 * Checks the sound that really comes out, by recording the mix of a loopback device and measuring
 * its level. The fixture picks the kind of device, Play starts a clip on a new source, and
 * ExpectLevels compares both channels with the clip's own level. Audio advances with the stepped
 * frames, 60 to the second, so clip ends and fades can be placed to the frame. One test goes below
 * the engine's sources and drives a stream and its OpenAL source by hand.
 */
#include "engine/audio/Audio.h"

#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundStream.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

/// Both clips are a quarter of a second of a sine at half of full scale.
constexpr const char* MonoClip = "audio-test/tone24";
constexpr const char* StereoClip = "audio-test/stereo";
// Root mean square of a sine with an amplitude of 0.5, which is 0.5 / sqrt(2).
constexpr float ClipLevel = 0.3536f;

class AudioTest : public EngineTest {
protected:
    void Configure(Options& options) override { options.audio = kind; }

    Ref<AudioSource> Play(const char* clip, bool loop) {
        const auto source = Add<AudioSource>();
        source->clip = Resources::Load<AudioClip>(clip);
        source->loop = loop;
        source->Play();
        return source;
    }

    /// Expects the left and right level of the settled mix, as fractions of the clip's own.
    void ExpectLevels(float left, float right) {
        // Three frames let a change of volume or position take effect, and what was recorded
        // meanwhile is thrown away. Six more frames are 0.1 s, so MixRate / 10 samples for each of
        // two channels must follow.
        Step(3);
        Audio::TakeRecording();
        Step(6);
        const std::vector<float> samples = Audio::TakeRecording();
        ASSERT_EQ(samples.size(), Audio::MixRate / 10 * 2);
        float power[2] = {};
        // Left and right samples alternate. Each channel has half of them, so a weight of 2 / size
        // turns the sum into the mean of the squares.
        for (size_t i = 0; i < samples.size(); ++i) power[i % 2] += samples[i] * samples[i] * 2 / samples.size();
        // The fixed 0.01 leaves room for silence, where a tolerance relative to the level would be
        // zero.
        EXPECT_NEAR(std::sqrt(power[0]) / ClipLevel, left, 0.01f + left * 0.05f);
        EXPECT_NEAR(std::sqrt(power[1]) / ClipLevel, right, 0.01f + right * 0.05f);
    }

    AudioKind kind = AudioKind::Loopback;
};

TEST_F(AudioTest, VolumesMuteAndMixerDecibelsSetTheLevel) {
    const auto source = Play(StereoClip, true);
    ExpectLevels(1, 1);
    source->volume = 0.5f;
    AudioListener::SetVolume(0.5f);
    ExpectLevels(0.25f, 0.25f);
    source->mute = true;
    ExpectLevels(0, 0);
    // The listener's volume is shared by all sources, so it is put back before the mixer is
    // measured with a new one.
    source->Stop();
    AudioListener::SetVolume(1);

    const auto routed = Play(StereoClip, true);
    routed->outputGroup = Resources::Load<AudioMixerGroup>("audio-test/Desk:Effects");
    const Ref<AudioMixer> mixer = routed->outputGroup->Mixer();
    EXPECT_EQ(routed->outputGroup->Name(), "Effects");
    EXPECT_EQ(mixer->GetFloat("EffectsVolume"), -6);
    // The source is routed to Effects, so silencing Music must leave it at its own -6 dB, which is
    // a factor of about 0.5.
    mixer->SetFloat("MusicVolume", -80);
    ExpectLevels(0.5f, 0.5f);
    // Decibels add up along the groups: -14 - 6 = -20 dB, a factor of 0.1.
    mixer->SetFloat("MasterVolume", -14);
    ExpectLevels(0.1f, 0.1f);
    EXPECT_FALSE(mixer->SetFloat("Unknown", 0));
}

TEST_F(AudioTest, SoundsComeFromTheirSideAndFadeWithDistance) {
    const auto source = Play(MonoClip, true);
    source->pan = -1;
    ExpectLevels(1, 0);

    const auto listener = Add<AudioListener>();
    // Full spatial blend makes the position decide the side, so the sound comes from the right
    // although pan is still -1. At distance 10 with a minimum of 5 the default rolloff gives 5 /
    // 10 = 0.5.
    source->spatialBlend = 1;
    source->minDistance = 5;
    source->maxDistance = 25;
    source->Owner()->SetPosition({10, 0, 0});
    ExpectLevels(0, 0.5f);
    // Turning the listener round swaps the sides. Linear rolloff gives (25 - 10) / (25 - 5) =
    // 0.75.
    listener->Owner()->SetEulerAngles({0, 180, 0});
    source->rolloffMode = AudioRolloffMode::Linear;
    ExpectLevels(0.75f, 0);
    source->Stop();

    // A stereo clip panned fully to one side keeps both its channels there. They sum to twice the
    // level, and a volume of 0.25 makes that 0.5.
    Play(StereoClip, true)->pan = 1;
    AudioListener::SetVolume(0.25f);
    ExpectLevels(0, 0.5f);
}

TEST_F(AudioTest, ClipsEndOnTimeWithOrWithoutADevice) {
    for (const AudioKind each : {AudioKind::Loopback, AudioKind::None}) {
        kind = each;
        // The device is chosen when the engine starts, so a new kind needs a restart, and the time
        // scale is set after it.
        Restart();
        Time::SetScale(0);
        const auto plain = Play(StereoClip, false);
        const auto fast = Play(MonoClip, false);
        const auto looping = Play(MonoClip, true);
        // A quarter of a second is 15 frames, so the plain clip still plays after 14 and has ended
        // after 16. At double pitch the other ends after 7.5. Neither the time scale of zero nor
        // taking the clip from the playing source changes this.
        fast->pitch = 2;
        plain->clip = nullptr;

        Step(14);
        EXPECT_TRUE(plain->IsPlaying());
        EXPECT_FALSE(fast->IsPlaying());
        Step(2);
        EXPECT_FALSE(plain->IsPlaying());
        EXPECT_TRUE(looping->IsPlaying());
        Destroy(looping->Owner());
        Step(2);
        if (Audio::HasDevice()) ExpectLevels(0, 0);
    }
}

TEST_F(AudioTest, AnOggClipDecodedAsItPlaysLoopsWithoutAGapAndEnds) {
    const auto source = Play(StereoClip, true);  // a quarter of a second, so it loops across every buffer
    Step(3);
    Audio::TakeRecording();
    StepSeconds(3);
    const std::vector<float> samples = Audio::TakeRecording();
    // A window is a twentieth of a second in both channels. Three seconds give about 60 of them,
    // and demanding 50 keeps an almost empty recording from passing.
    const size_t window = Audio::MixRate / 20 * 2;
    ASSERT_GE(samples.size(), 50 * window);
    for (size_t start = 0; start + window <= samples.size(); start += window) {
        // A gap at a loop or between buffers would lower the level of its window by more than the
        // 5% allowed.
        float power = 0;
        for (size_t i = start; i < start + window; ++i) power += samples[i] * samples[i] / window;
        ASSERT_NEAR(std::sqrt(power) / ClipLevel, 1, 0.05f) << "at " << start / 2 << " of " << samples.size() / 2;
    }
    // The tone moves by a few hundredths from one sample to the next; a stretch heard twice breaks the wave.
    for (size_t i = 2; i < samples.size(); ++i) {
        // Two places back is the previous sample of the same channel.
        ASSERT_LT(std::abs(samples[i] - samples[i - 2]), 0.1f) << "at " << i / 2 << " of " << samples.size() / 2;
    }

    source->loop = false;
    Step(30);
    EXPECT_FALSE(source->IsPlaying());
    ExpectLevels(0, 0);
}

/// The speakers' refills come from a thread that a stalled machine holds up; a mix longer than the queue does the same.
TEST_F(AudioTest, AStreamThatRanDryAsItsRefillsCameLatePlaysOnOnceRefilled) {
    const AudioSystem& system = Global<AudioSystem>();
    const auto streamer = std::make_shared<SoundStreamer>(false);
    const std::optional<ResourceFile> found = Resources::FindFile(StereoClip, ".ogg");
    ASSERT_TRUE(found);
    const auto file = std::make_shared<const std::string>(found->ReadAll());
    ALuint source = 0;
    alGenSources(1, &source);
    {
        // The stream works on the source, so this block ends its life before the source is
        // deleted.
        SoundStream stream(system.Device(), streamer, file, source, true);
        alSourcePlay(source);
        // Mixing by hand moves playback on by the given time without any refill, which is how a
        // late refill is imitated.
        const auto stateAfter = [&](float seconds) {
            std::vector<float> samples(static_cast<size_t>(seconds * Audio::MixRate) * 2);
            system.Device()->Mix(samples);
            ALint state = 0;
            alGetSourcei(source, AL_SOURCE_STATE, &state);
            return state;
        };
        // OpenAL stops a source that has used up its queue. Refill has to start it again as well
        // as queue new data, and the stream must not take the stop for its end.
        EXPECT_EQ(stateAfter(6), AL_STOPPED);  // longer than the queue holds
        streamer->Refill();
        EXPECT_EQ(stateAfter(0.1f), AL_PLAYING);
        EXPECT_FALSE(stream.HasEnded());
    }
    alDeleteSources(1, &source);
}

TEST_F(AudioTest, MalformedFilesAreRefusedByName) {
    // The first file breaks off within its header, the second has just the opening mark of an Ogg
    // page, and in the third a group repeats the name of the root. Each must give null and one
    // error that names the file.
    Resources::AddText("cut.wav", "RIFF1234WAVEfmt ");
    Resources::AddText("noise.ogg", "OggS and then nothing of the kind");
    Resources::AddText("twice.mixer", R"({"name": "A", "groups": [{"name": "A"}]})");
    EXPECT_FALSE(Resources::Load<AudioClip>("cut"));
    EXPECT_FALSE(Resources::Load<AudioClip>("noise"));
    EXPECT_FALSE(Resources::Load<AudioMixer>("twice"));
    for (const char* file : {"cut.wav", "noise.ogg", "twice.mixer"}) EXPECT_EQ(TakeErrors(file), 1) << file;
}

}  // namespace
