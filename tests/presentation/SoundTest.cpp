/*
 * Plays the game's sounds into a loopback device and judges them by the recorded samples, the
 * mixer's levels and the state of the sources. Each test starts the sound template afresh through
 * the fixture, then records while the game steps, so listening also moves fades, loops and delays
 * forward. The samples alternate between left and right, which the helpers that cut and compare
 * them rely on.
 */
#include <functional>

#include "engine/audio/Audio.h"
#include "engine/scene/Time.h"
#include "presentation/sound/SoundFacade.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

/// The shipped sound set-up, recorded from the mixer.
class SoundTest : public GameClassesTest {
protected:
    void Configure(Options& options) override { options.audio = AudioKind::Loopback; }

    // The settings are spliced into the component's JSON, so they are bare members without braces,
    // such as "oneShotPoolSize": 3.
    Ref<SoundFacade> Start(const std::string& settings = "") {
        Spawn(R"({"template": "boot/Sound", "components": {"MusicController": null, "SoundFacade": {)" + settings +
              "}}}");
        Step(3);
        return SoundFacade::_pInstance();
    }

    std::vector<float> Record(float seconds) {
        // Taking the recording empties it, so this throws away whatever sounded before the call.
        Audio::TakeRecording();
        StepSeconds(seconds);
        return Audio::TakeRecording();
    }

    float Peak(float seconds) {
        float peak = 0;
        for (const float sample : Record(seconds)) peak = std::max(peak, std::abs(sample));
        return peak;
    }
};

/// The largest jump between neighbouring samples of one side.
float Steepest(std::span<const float> samples) {
    float steepest = 0;
    // Two back is the previous sample of the same side; the one directly before belongs to the
    // other side.
    for (size_t i = 2; i < samples.size(); ++i) steepest = std::max(steepest, std::abs(samples[i] - samples[i - 2]));
    return steepest;
}

// A peak amplitude, equal to -60 dB.
constexpr float Silence = 0.001f;

}  // namespace

TEST_F(SoundTest, MusicCrossFadesInRealTimeAndFadesOutToSilence) {
    const Ref<SoundFacade> sound = Start();
    const auto level = [&](const char* parameter) { return *sound->mixerMusicMaster->Mixer()->GetFloat(parameter); };
    // The fades must go on although game time stands still.
    Time::SetScale(0);
    sound->PlayMusic("menuMusic", 2);
    const float early = Peak(0.2f);
    StepSeconds(2);
    EXPECT_GT(Peak(1), 10 * early);

    sound->PlayMusic("mainCityMusic", 2);
    // Listening takes one second, which brings the two-second cross-fade to its middle, where both
    // tracks stand at the same level.
    EXPECT_GT(Peak(1), 0.05f);
    EXPECT_NEAR(level("Music1Volume"), -10.7f, 0.2f);
    EXPECT_NEAR(level("Music2Volume"), -10.7f, 0.2f);
    StepSeconds(1.1f);
    // At 2.1 s the fade is over: the old track is at the floor of -80 dB and the new one at full
    // level. The pair is compared exactly, so neither may stop just short.
    EXPECT_EQ(std::pair(level("Music1Volume"), level("Music2Volume")), std::pair(-80.0f, 0.0f));

    sound->FadeMusicOut(1);
    sound->PlayMusic("mainCityMusic");  // still the current group, so ignored
    StepSeconds(1.1f);
    EXPECT_LT(Peak(0.5f), Silence);
    EXPECT_EQ(sound->_pCurrentMusicGroupName(), "");
}

TEST_F(SoundTest, BothTracksLoopWithoutAGapOrAClick) {
    const Ref<SoundFacade> sound = Start();
    for (const SoundFacadeMusicInfo& track : sound->music) {
        const float length = track.GetClip()->Length();
        EXPECT_GE(length, 30);
        sound->PlayMusic(track.musicGroupName);
        // The extra second puts the point where the track starts over inside the recording.
        const std::vector<float> samples = Record(length + 1);
        const auto around = [&](float second, size_t frames) {
            // A frame is two samples, so the span runs from the given number of frames before the
            // moment to as many after it: 1000 gives 4000 samples.
            return std::span(samples).subspan(2 * (static_cast<size_t>(second * Audio::MixRate) - frames), 4 * frames);
        };
        // The middle of a track is a first beat too.
        EXPECT_LT(Steepest(around(length, 1000)), 2 * Steepest(around(length / 2, 1000))) << track.musicGroupName;
        // A track that stopped at its end would pass the click check, so it must also be heard
        // half a second later.
        EXPECT_GT(Steepest(around(length + 0.5f, 1000)), Silence);
        EXPECT_LT(std::ranges::max(samples), 0.5f);
    }
}

TEST_F(SoundTest, EveryEffectIsHeardUnlessItsChannelIsMuted) {
    const Ref<SoundFacade> sound = Start();
    for (const SoundFacadeSoundEffectInfo& group : sound->soundEffectGroups) {
        const Ref<AudioSource> source = sound->PlayOneShotSFX(group.soundGroupName);
        EXPECT_THAT(Peak(0.5f), testing::AllOf(testing::Gt(0.03f), testing::Lt(0.6f))) << group.soundGroupName;
        // Keeps this effect from sounding into the next one's measurement.
        source->Stop();
    }

    // One sound starts before the mute and one during it, and neither may be heard.
    sound->PlayLoopingSFX("Game_PlayerDeath");
    SoundFacade::ToggleSfx();
    sound->PlayOneShotSFX("Game_PlayerBoostStart");
    Step(6);
    EXPECT_LT(Peak(0.3f), Silence);
    SoundFacade::ToggleSfx();
    // Muting silences without stopping, so what was playing is heard again.
    EXPECT_GT(Peak(0.3f), 0.03f);

    sound->SetSFXChannelVolumeScalar("SFXMaster", 0.5f);
    // The scalar runs along the decibel range, where half of -80 to 0 is -40; half the amplitude
    // would be about -6.
    EXPECT_EQ(sound->GetSFXChannelVolumeDB("SFXMaster"), -40);
    EXPECT_FALSE(sound->PlayOneShotSFX("Nothing"));
    EXPECT_EQ(TakeErrors("Unknown sound group: Nothing"), 1);
}

TEST_F(SoundTest, AFullPoolGivesItsLeastImportantVoiceToAMoreImportantSound) {
    const Ref<SoundFacade> sound = Start(R"("oneShotPoolSize": 3, "loopingPoolSize": 0)");
    std::string ended;
    const auto play = [&](const char* group) {
        return sound->PlayOneShotSFX(group, 0, [&](const auto& info) { ended += info.soundGroupName + " "; });
    };
    play("Game_CarImpact");
    const Ref<AudioSource> victim = play("Game_Cone");
    play("Game_CashPickup");
    // The three voices are taken and none matters less than another cone, so this one gets
    // nothing, while the barrel after it takes over the first cone's voice.
    EXPECT_FALSE(play("Game_Cone"));
    EXPECT_EQ(play("Game_Barrel"), victim);
    StepSeconds(2);
    // Neither the cone that lost its voice nor the one refused calls back.
    EXPECT_THAT(ended, testing::AllOf(testing::HasSubstr("Barrel"), testing::Not(testing::HasSubstr("Cone"))));
    EXPECT_TRUE(play("Game_Tire_Screech")) << "the voices are free again";

    EXPECT_FALSE(sound->PlayLoopingSFX("Game_Cone"));
    EXPECT_EQ(TakeErrors("No free elements!"), 1);
}

TEST_F(SoundTest, BehavioursModifyAPlayingSoundAndDelaysOutliveAStop) {
    const Ref<SoundFacade> sound = Start();
    const Ref<AudioSource> first = sound->PlayOneShotSFX("Game_PlayerDeath");
    Step(30);
    EXPECT_EQ(sound->PlayOneShotSFX("Game_PlayerDeath", 0, {}, "", "SoundSpawnBehaviourIncreasePitch"), first);
    EXPECT_FLOAT_EQ(first->pitch, 1.1f);
    // After 30 frames, or 0.5 s, the sound has kept its place: the pitch behaviour alters the
    // playing source, whereas the retrigger below sends it back to the start.
    EXPECT_GT(first->PlaybackTime(), 0.4f);
    sound->PlayOneShotSFX("Game_PlayerDeath", 0, {}, "", "SoundSpawnBehaviourRetrigger");
    EXPECT_LT(first->PlaybackTime(), 0.1f);

    const Ref<AudioSource> late = sound->PlayLoopingSFX("Game_Cone", 0.5f, {}, "tag");
    // Comes while the sound still waits out its half second, and does not cancel it. The stop by
    // clip name further down reaches it once it plays.
    sound->StopAllLoopingAudioByTag("tag");
    StepSeconds(2);
    EXPECT_TRUE(late->IsPlaying());
    sound->StopAllLoopingAudioByClipName("cone");
    Step(2);
    EXPECT_FALSE(sound->GetPlayingAudioSourceByTag("tag"));
}

TEST_F(SoundTest, ALoopingSoundFallsSilentHoweverItIsStopped) {
    const Ref<SoundFacade> sound = Start();
    // The group is Game_Cone but its clip is called cone, so the stop by clip needs the other
    // name.
    const std::vector<std::pair<const char*, std::function<void(const Ref<AudioSource>&)>>> stops = {
        {"its source", [&](const Ref<AudioSource>& source) { sound->StopLoopingAudioByAudioSource(source); }},
        {"its tag", [&](const Ref<AudioSource>&) { sound->StopAllLoopingAudioByTag("tag"); }},
        {"its clip", [&](const Ref<AudioSource>&) { sound->StopAllLoopingAudioByClipName("cone"); }},
        {"all", [&](const Ref<AudioSource>&) { sound->StopAllLoopingAudio(); }},
    };
    for (const auto& [way, stop] : stops) {
        const Ref<AudioSource> loop = sound->PlayLoopingSFX("Game_Cone", 0, {}, "tag");
        ASSERT_TRUE(loop) << way;
        StepSeconds(1);
        // Shows that the loop really lasts, so that its silence afterwards comes from the stop.
        ASSERT_TRUE(loop->IsPlaying()) << way;
        stop(loop);
        Step(2);
        EXPECT_FALSE(loop->IsPlaying()) << way;
    }
}
