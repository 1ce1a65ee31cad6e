/*
 * Plays short vibrations for named kinds of feedback, if the player's stored setting allows.
 * DoHaptic maps a kind to a duration or a pattern, and the AndroidVibrate overloads pass it to
 * Vibrator, with strengths only where the system supports them. The setting is read afresh at each
 * DoHaptic or DoVibrate, whereas the system version is parsed once and kept. The AndroidVibrate
 * overloads do not check the setting themselves.
 */
#include "presentation/haptics/HapticManager.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Vibrator.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace {

constexpr const char* SettingKey = "vibrate";
// Android takes vibration amplitudes from API level 26 on.
constexpr int LastLevelWithoutAmplitudes = 25;
// Android's value for a pattern that does not repeat; 0 or more would be the index to repeat from.
constexpr int PlayOnce = -1;

// Milliseconds.
constexpr int64_t _lightDuration = 20, _mediumDuration = 40, _heavyDuration = 80;
// Android's scale runs from 1 to 255, with 0 for silence in a pattern.
constexpr int _lightAmplitude = 40, _mediumAmplitude = 120, _heavyAmplitude = 255;

// Times alternate between pause and vibration, beginning with a pause. This one starts at once: 20
// ms on, 20 off, 80 on.
const std::vector<int64_t> _successPattern{0, _lightDuration, _lightDuration, _heavyDuration};
// One entry for each time in the pattern, with 0 at the pauses; the two lists must keep the same
// length.
const std::vector<int> _successPatternAmplitude{0, _lightAmplitude, 0, _heavyAmplitude};
const std::vector<int64_t> _warningPattern{0, _heavyDuration, _lightDuration, _mediumDuration};
const std::vector<int> _warningPatternAmplitude{0, _heavyAmplitude, 0, _mediumAmplitude};
const std::vector<int64_t> _failurePattern{0,
                                           _mediumDuration,
                                           _lightDuration,
                                           _mediumDuration,
                                           _lightDuration,
                                           _heavyDuration,
                                           _lightDuration,
                                           _lightDuration};
const std::vector<int> _failurePatternAmplitude{0, _mediumAmplitude, 0, _mediumAmplitude,
                                                0, _heavyAmplitude,  0, _lightAmplitude};

struct Statics {
    // -1 marks a version not yet read.
    int _sdkVersion = -1;
};

bool HasAmplitudes() { return HapticManager::AndroidSDKVersion() > LastLevelWithoutAmplitudes; }

}  // namespace

void HapticManager::DoHaptic(eHapticType type) {
    if (!IsActive()) return;
    // Also catches what the parsing of the system version may throw, so feedback that fails is
    // simply not felt.
    try {
        switch (type) {
            case eHapticType::SELECTION:
            case eHapticType::LIGHT_IMPACT: return AndroidVibrate(_lightDuration, _lightAmplitude);
            case eHapticType::MEDIUM_IMPACT: return AndroidVibrate(_mediumDuration, _mediumAmplitude);
            case eHapticType::HEAVY_IMPACT: return AndroidVibrate(_heavyDuration, _heavyAmplitude);
            case eHapticType::SUCCESS: return AndroidVibrate(_successPattern, _successPatternAmplitude, PlayOnce);
            case eHapticType::WARNING: return AndroidVibrate(_warningPattern, _warningPatternAmplitude, PlayOnce);
            case eHapticType::FAILURE: return AndroidVibrate(_failurePattern, _failurePatternAmplitude, PlayOnce);
        }
    } catch (const std::exception&) {
        // Feedback is not worth a message.
    }
}

void HapticManager::DoVibrate() {
    Log::Info(LOG_TAG + std::string(IsActive() ? "Standard Vibrate" : "Vibrate DISABLED"));
    if (IsActive()) Vibrator::Vibrate();
}

// A player who has never chosen gets the default. A stored value other than 1 means off.
bool HapticManager::IsActive() { return KeyValueStore::GetInt(SettingKey, IS_DEFAULT_ON) == 1; }

// The bool is stored as 1 or 0, which is what IsActive compares with. A vibration already running
// is not stopped.
void HapticManager::SetIsActive(bool isActive) { KeyValueStore::SetInt(SettingKey, isActive); }

void HapticManager::AndroidVibrate(int64_t milliseconds) { Vibrator::OneShot(milliseconds); }

void HapticManager::AndroidVibrate(int64_t milliseconds, int amplitude) {
    // Older systems still vibrate for the same time, but at their own strength.
    HasAmplitudes() ? Vibrator::OneShot(milliseconds, amplitude) : AndroidVibrate(milliseconds);
}

void HapticManager::AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes,
                                   int repeat) {
    // An empty list of amplitudes stands for none, leaving the pattern to its timing alone.
    Vibrator::Play({pattern, HasAmplitudes() ? amplitudes : std::vector<int>(), repeat});
}

void HapticManager::AndroidVibrate(const std::vector<int64_t>& pattern, int repeat) {
    AndroidVibrate(pattern, {}, repeat);
}

void HapticManager::AndroidCancelVibrations() { Vibrator::Cancel(); }

int HapticManager::AndroidSDKVersion() {
    // A reference into the shared record, so the assignment below saves the result for later
    // calls.
    int& version = Global<Statics>()._sdkVersion;
    if (version == -1) {
        const std::string& description = Device().operatingSystem;
        // Reads up to three characters after the first hyphen: "API-33 (" yields "33 ", and stoi
        // stops at the space to give 33. Without a hyphen, substr throws and the version stays -1,
        // so the next call tries again.
        version = std::stoi(description.substr(description.find('-')).substr(1, 3));
    }
    return version;
}
