/*
 * Keeps dates on a backend through its string values, so that no backend needs a date type of its
 * own.
 */
#include "savedata/backends/ISaveDataBackend.h"

using namespace engine;

namespace TavrinEngine::SaveDataBackendExtensions {

// A stored text that does not parse gives defaultValue instead of an error.
DateTime GetDateTime(ISaveDataBackend& backend, const std::string& key, DateTime defaultValue) {
    return TryParseDateTime(backend.GetString(key, std::nullopt).value_or("")).value_or(defaultValue);
}

void SetDateTime(ISaveDataBackend& backend, const std::string& key, DateTime value) {
    backend.SetString(key, ToText(value));
}

void SetDate(ISaveDataBackend& backend, const std::string& key, DateTime value) {
    backend.SetString(key, ToText(value, "d"));
}

}  // namespace TavrinEngine::SaveDataBackendExtensions
