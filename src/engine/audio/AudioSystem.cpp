/*
 * Opens the output the options ask for and moves the playing sources on once a frame, in the
 * Present phase. An update passes the real time since the last one to each voice, mixes that much
 * sound when in loopback, and then stops the sources whose clips have ended. With speakers the
 * streamer has its own thread; in loopback Record refills it.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/Voice.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr size_t RecordingLimit = size_t{Audio::MixRate} * 2 * 60;  // samples in a minute
/// Streams are refilled between stretches of this many frames, far fewer than they hold.
constexpr size_t MixedAtOnce = 4096;

void KeepLast(std::vector<float>& samples, size_t count) {
    if (samples.size() > count) samples.erase(samples.begin(), samples.end() - count);
}

}  // namespace

AudioSystem::AudioSystem()
    : _device(AudioDevice::Open(CurrentOptions().audio)),
      _streamer(std::make_shared<SoundStreamer>(CurrentOptions().audio == AudioKind::Speakers)),
      _lastTime(Clock::RealSeconds()) {
    Frame::On(FramePhase::Present).Add(this, &AudioSystem::Update);
    // Pausing the device and the warning about a missing one concern speakers alone.
    if (CurrentOptions().audio != AudioKind::Speakers) return;
    if (_device) {
        Application::OnPauseChanged().Add(this, [this](bool isPaused) { _device->SetPaused(isPaused); });
    } else {
        Log::Warning("No sound device was found; playing silently.");
    }
}

Vector3 AudioSystem::FromListener(Vector3 point) const {
    if (listeners.empty()) return point;
    const Ref<SceneObject> ears = listeners.back()->Owner();
    return ears->InverseTransformDirection(point - ears->Position());
}

void AudioSystem::Update() {
    const double now = Clock::RealSeconds();
    const double seconds = now - std::exchange(_lastTime, now);
    // A copy, because Stop erases from the list while the second loop is still running.
    const std::vector<Ref<AudioSource>> sources = playing;
    for (const Ref<AudioSource> source : sources) source->_voice->Follow(*source, seconds);
    // Mixed after the voices took up this frame's settings and before ended ones are stopped, so a
    // sound's last stretch is still recorded.
    if (_device && CurrentOptions().audio == AudioKind::Loopback) Record(seconds);
    for (const Ref<AudioSource> source : sources) {
        if (!source->_voice->Advance(seconds)) source->Stop();
    }
}

void AudioSystem::Record(double seconds) {
    // Trimming only past twice the limit keeps the costly erase at the front rare; TakeRecording
    // cuts the rest.
    if (recording.size() > 2 * RecordingLimit) KeepLast(recording, RecordingLimit);
    _unmixedFrames += seconds * Audio::MixRate;
    // The remainder may be negative: at 735.4 frames an update, the first mixes 735 and keeps 0.4,
    // the next mixes 736 and keeps -0.2.
    const double frames = std::round(_unmixedFrames);
    _unmixedFrames -= frames;
    if (frames <= 0) return;
    for (auto left = static_cast<size_t>(frames); left > 0;) {
        const size_t count = std::min(left, MixedAtOnce);
        _streamer->Refill();
        recording.resize(recording.size() + count * 2);
        _device->Mix(std::span(recording).last(count * 2));
        left -= count;
    }
}

bool Audio::HasDevice() { return Global<AudioSystem>().Device() != nullptr; }

std::vector<float> Audio::TakeRecording() {
    std::vector<float> samples = std::exchange(Global<AudioSystem>().recording, {});
    KeepLast(samples, RecordingLimit);
    return samples;
}

}  // namespace engine
