/*
 * Keeps the run's settings in one shared object and passes changes on: muting goes to the audio
 * listener and then to the event, and the age goes to the key-value store. The other functions
 * compare floats within a tolerance and turn text into enum values.
 */
#include "core/defines/GlobalDefines.h"

#include <cmath>
#include <stdexcept>

#include "engine/audio/AudioListener.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace GameDefines {

GlobalDefines::Settings& GlobalDefines::Current() { return Global<Settings>(); }

bool GlobalDefines::IsApproximately(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }

// Compares axis by axis, not by distance: with a tolerance of 1, points 0.9 apart on all three
// axes match, though they lie about 1.56 apart.
bool GlobalDefines::IsApproximately(Vector3 a, Vector3 b, float tolerance) {
    return IsApproximately(a.x, b.x, tolerance) && IsApproximately(a.y, b.y, tolerance) &&
           IsApproximately(a.z, b.z, tolerance);
}

int64_t GlobalDefines::ParseEnumValue(const EnumTable& table, std::string_view text) {
    if (const auto value = table.Parse(text, /*ignoreCase*/ true)) return *value;
    const std::string failure = fmt::format("{} has no member '{}'", table.Name(), text);
    Log::Error(fmt::format(
        "GlobalDefines::ParseEnum - value passed is not a valid enum type. Value: {}, Enum: {}, Exeption: {}", text,
        table.Name(), failure));
    throw std::invalid_argument(failure);
}

void GlobalDefines::_pIsMute(bool value) {
    // Stored before the event is raised, so a listener that reads `_pIsMute()` gets the new value.
    // Setting the same value again raises the event too.
    Current()._isMute = value;
    AudioListener::SetVolume(value ? 0.0f : 1.0f);
    OnMuteSet()(value);
}

int GlobalDefines::_pPlayerAge() {
    // A stored age replaces the one in memory, which is what `_pIsAgeRestricted` goes by.
    if (KeyValueStore::HasKey(SAVE_KEY_AGE)) Current()._playerAge = KeyValueStore::GetInt(SAVE_KEY_AGE);
    return Current()._playerAge;
}

void GlobalDefines::_pPlayerAge(int age) {
    Current()._playerAge = age;
    KeyValueStore::SetInt(SAVE_KEY_AGE, age);
}

}  // namespace GameDefines
