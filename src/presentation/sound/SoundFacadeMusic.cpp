// The two music tracks and the fades between them.
#include "engine/base/Log.h"
#include "presentation/sound/SoundFacade.h"

using namespace engine;

ISoundFacade::Source SoundFacade::CreateMusicSource(const char* name, Ref<AudioMixerGroup> output) {
    const Source source = SceneObject::Create(name, Owner())->AddComponent<AudioSource>();
    source->loop = true;
    source->outputGroup = output;
    return source;
}

// Testing the first source is enough for both, since Initialise() creates the two one after the
// other.
bool SoundFacade::_pMusicMuted() const { return _asMusic1 && (_asMusic1->mute || _asMusic2->mute); }

void SoundFacade::_pMusicMuted(bool isMuted) {
    if (_asMusic1) _asMusic1->mute = _asMusic2->mute = isMuted;
}

void SoundFacade::PlayMusic(Text soundGroupID, float crossFadeTime, bool allowRetrigger) {
    const auto found = _musicLookup.find(soundGroupID);
    if (found == _musicLookup.end()) return Log::Error("[SoundFacade] Unknown music group: " + soundGroupID, this);
    if (found->second == _currentMusicGroup && !allowRetrigger) return;
    _currentMusicGroup = found->second;

    // The tracks alternate, so the new music loads into the one that is not current and the old
    // music can go on sounding during the fade. After NONE the first track is used again.
    const bool toTrack2 = _currentMusicState == EMUSIC_STATE::TRACK1;
    _currentMusicState = toTrack2 ? EMUSIC_STATE::TRACK2 : EMUSIC_STATE::TRACK1;
    AudioSource& source = toTrack2 ? *_asMusic2 : *_asMusic1;
    source.clip = _currentMusicGroup->GetClip();
    source.volume = _currentMusicGroup->volume;
    source.pan = _currentMusicGroup->pan;
    if (crossFadeTime == 0) {
        (toTrack2 ? _asMusic1 : _asMusic2)->volume = 0;
        SettleMusic();
    } else {
        BeginMusicFade(crossFadeTime);
    }
    // Comes last, so the clip, volume and pan are in place and the levels settled or the fade
    // begun before the track sounds.
    source.Play();
}

void SoundFacade::FadeMusicOut(float fadeTime) {
    if (!_initialised) return;
    // Set before the fade, because UpdateMusicFade() lowers every track that is not the current
    // one; with NONE, that is both.
    _currentMusicState = EMUSIC_STATE::NONE;
    if (fadeTime != 0) return BeginMusicFade(fadeTime);
    _asMusic1->volume = _asMusic2->volume = 0;
    SettleMusic();
}

void SoundFacade::SetMusicLevels(float track1DB, float track2DB) const {
    if (!mixerMusicMaster) return;
    mixerMusicMaster->Mixer()->SetFloat(MIXER_PARAM_MUSIC1_VOL, track1DB);
    mixerMusicMaster->Mixer()->SetFloat(MIXER_PARAM_MUSIC2_VOL, track2DB);
}

void SoundFacade::BeginMusicFade(float duration) {
    _isMusicFading = true;
    _musicFadeStartTime = _pRealTime();
    _musicFadeDuration = duration;
    if (!mixerMusicMaster) return;
    // Starting from the mixer's present levels lets a fade that interrupts another carry on from
    // where that one had got to, without a jump.
    _music1FadeStartDB = mixerMusicMaster->Mixer()->GetFloat(MIXER_PARAM_MUSIC1_VOL).value_or(MIN_DB);
    _music2FadeStartDB = mixerMusicMaster->Mixer()->GetFloat(MIXER_PARAM_MUSIC2_VOL).value_or(MIN_DB);
}

void SoundFacade::UpdateMusicFade() {
    const float elapsed = _pRealTime() - _musicFadeStartTime;
    // Leaving here keeps progress below 1, so neither square root below gets a negative number. A
    // negative duration settles on the first update.
    if (elapsed >= _musicFadeDuration) {
        SettleMusic();
        _isMusicFading = false;
        return;
    }
    const float progress = elapsed / _musicFadeDuration;
    // The two curves mirror each other. Halfway, a track rising from -80 has covered sqrt(0.75),
    // about 0.87 of the way, and one falling from 0 has covered about 0.13, so both stand near
    // -10.7 dB and the music does not dip to silence in between.
    const auto level = [&](EMUSIC_STATE track, float start) {
        return _currentMusicState == track
                   ? LerpUnclamped(start, MAX_DB, std::sqrt(1 - (progress - 1) * (progress - 1)))
                   : LerpUnclamped(start, MIN_DB, 1 - std::sqrt(1 - progress * progress));
    };
    SetMusicLevels(level(EMUSIC_STATE::TRACK1, _music1FadeStartDB), level(EMUSIC_STATE::TRACK2, _music2FadeStartDB));
}

void SoundFacade::SettleMusic() {
    const bool keeps1 = _currentMusicState == EMUSIC_STATE::TRACK1;
    const bool keeps2 = _currentMusicState == EMUSIC_STATE::TRACK2;
    SetMusicLevels(keeps1 ? MAX_DB : MIN_DB, keeps2 ? MAX_DB : MIN_DB);
    if (!keeps1) _asMusic1->Stop();
    if (!keeps2) _asMusic2->Stop();
    // Forgetting the group lets PlayMusic() start the same music again without allowRetrigger.
    if (!keeps1 && !keeps2) _currentMusicGroup = nullptr;
}
