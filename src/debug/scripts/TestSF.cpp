/*
 * Turns inspector flags into calls on the sound facade. Each frame sends the channel volume, then
 * acts on every flag that is set and clears it. The flags are independent, so several set together
 * all act in the same frame, in the order of the code.
 */
#include "debug/scripts/TestSF.h"

#include "engine/reflection/Type.h"
#include "presentation/sound/SoundFacade.h"

using namespace engine;

namespace {

constexpr char CHANNEL[] = "Game";
constexpr float FADE_TIME = 2;  // seconds

// Reads and clears in one step, so a flag that was set once acts once.
bool Take(bool& request) { return std::exchange(request, false); }

}  // namespace

void TestSF::Describe(Type<TestSF>& type) {
    type.Field("gameChannelVolumeDB", &TestSF::gameChannelVolumeDB)
        .Field("crossfade1", &TestSF::crossfade1)
        .Field("crossfade2", &TestSF::crossfade2)
        .Field("fadeOut", &TestSF::fadeOut)
        .Field("muteMusic", &TestSF::muteMusic)
        .Field("testSound", &TestSF::testSound)
        .Field("testSound2", &TestSF::testSound2)
        .Field("testLoop", &TestSF::testLoop)
        .Field("testSoundRetrigger", &TestSF::testSoundRetrigger)
        .Field("testSoundRetriggerPitch", &TestSF::testSoundRetriggerPitch)
        .Field("testGameMute", &TestSF::testGameMute);
}

void TestSF::OnFrame() {
    const Ref<SoundFacade> sound = SoundFacade::_pInstance();
    // Flags stay set while there is no facade, and act in the first frame that has one.
    if (!sound) return;
    const auto play = [&](const char* group, const char* behaviour) {
        sound->PlayOneShotSFX(group, 0.0f, {}, {}, behaviour);
    };

    // Sent in every frame, so a volume set elsewhere is overwritten while this component runs.
    sound->SetSFXChannelVolumeDB(CHANNEL, gameChannelVolumeDB);
    if (Take(crossfade1)) sound->PlayMusic("Battle", FADE_TIME, false);
    if (Take(crossfade2)) sound->PlayMusic("Title", FADE_TIME, false);
    if (Take(fadeOut)) sound->FadeMusicOut(FADE_TIME);
    if (Take(muteMusic)) sound->_pMusicMuted(!sound->_pMusicMuted());
    if (Take(testSound)) play("Test", "SoundSpawnBehaviourBase");
    if (Take(testSound2)) play("Test2", "SoundSpawnBehaviourBase");
    if (Take(testLoop)) ToggleLoop();
    if (Take(testSoundRetrigger)) play("Test", "SoundSpawnBehaviourRetrigger");
    if (Take(testSoundRetriggerPitch)) play("Test", "SoundSpawnBehaviourIncreasePitch");
    // The state is asked from the facade, so the toggle also follows a mute made elsewhere.
    if (Take(testGameMute)) sound->SetSFXChannelMute(CHANNEL, !sound->GetSFXChannelMute(CHANNEL));
}

void TestSF::ToggleLoop() {
    if (_isLoop) {
        SoundFacade::_pInstance()->StopAllLoopingAudioByClipName("force_field");
    } else {
        SoundFacade::_pInstance()->PlayLoopingSFX("LoopTest");
    }
    // Remembers only what this panel did; the facade is not asked whether the loop still plays.
    _isLoop = !_isLoop;
}
