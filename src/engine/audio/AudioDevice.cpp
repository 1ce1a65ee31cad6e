#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds CloseWait{2};

/// Closes that have not returned. A plain static, as a close let go of at its bound outlives the engine's globals.
std::atomic<int> unfinishedCloses = 0;

}  // namespace

bool Audio::IsDeviceStillClosing() { return unfinishedCloses > 0; }

std::shared_ptr<AudioDevice> AudioDevice::Open(AudioKind kind) {
    if (kind == AudioKind::None) return nullptr;
    const bool isLoopback = kind == AudioKind::Loopback;
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE,     // it would colour the plain stereo sounds
                                      ALC_MAX_AUXILIARY_SENDS, 0};  // no effects, and each voice keeps room for them
    if (isLoopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, Audio::MixRate, ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // each voice works out its own fall-off
    return std::make_shared<AudioDevice>(device, context);
}

AudioDevice::~AudioDevice() {
    // A driver may hang as it closes, as one whose mixer lost track of a clock that was set back: a quit waits for it
    // only so long.
    auto closing = std::make_shared<std::promise<void>>();
    std::future<void> closed = closing->get_future();
    ++unfinishedCloses;
    std::thread closer([device = _device, context = _context, closing] {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
        --unfinishedCloses;
        closing->set_value();
    });
    if (closed.wait_for(CloseWait) == std::future_status::ready) {
        closer.join();
        return;
    }
    closer.detach();
    Log::Warning(fmt::format("The sound device did not close within {} s; the game goes on without waiting for it.",
                             std::chrono::duration<float>(CloseWait).count()));
}

void AudioDevice::SetPaused(bool isPaused) { (isPaused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device); }

void AudioDevice::Mix(std::span<float> samples) {
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size() / 2));
}

SoundBuffer::SoundBuffer(std::shared_ptr<AudioDevice> device, std::span<const int16_t> samples, int channels,
                         int frequency)
    : _device(std::move(device)) {
    alGenBuffers(1, &_id);
    alBufferData(_id, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), frequency);
}

}  // namespace engine
