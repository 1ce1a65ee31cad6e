/// Keeps in the engine's key-value store the types that it lacks.
#pragma once

#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "engine/storage/KeyValueStore.h"
#include "savedata/text/NullableText.h"

namespace TavrinEngine {

/// A missing key or a text that does not parse gives the default. Nothing here flushes the store.
class PlayerPrefsUtils {
public:
    template <class T>
    using TryParseValue = std::function<std::optional<T>(std::string_view)>;

    static bool GetBool(const std::string& saveKey, bool defaultValue);
    static void SetBool(const std::string& saveKey, bool value);
    static int64_t GetLong(const std::string& saveKey, int64_t defaultValue);
    static void SetLong(const std::string& saveKey, int64_t value);
    static uint64_t GetULong(const std::string& saveKey, uint64_t defaultValue);
    static void SetULong(const std::string& saveKey, uint64_t value);
    static double GetDouble(const std::string& saveKey, double defaultValue);
    static void SetDouble(const std::string& saveKey, double value);
    static long double GetDecimal(const std::string& saveKey, long double defaultValue);
    static void SetDecimal(const std::string& saveKey, long double value);
    static engine::DateTime GetDateTime(const std::string& key, engine::DateTime defaultValue);
    static void SetDateTime(const std::string& key, engine::DateTime value);
    static void SetDate(const std::string& key, engine::DateTime value);
    static NullableText GetNullableText(const std::string& key, const NullableText& defaultValue);
    /// The store has no null text, so none deletes the key.
    static void SetNullableText(const std::string& key, const NullableText& value);

    template <class T>
    static T GetStringAsValue(const std::string& saveKey, T defaultValue, const TryParseValue<T>& tryParseFunc) {
        const NullableText text = engine::KeyValueStore::FindString(saveKey);
        return text ? tryParseFunc(*text).value_or(defaultValue) : defaultValue;
    }
    template <class T>
    static void SetValueAsString(const std::string& saveKey, const T& value) {
        engine::KeyValueStore::SetString(saveKey, engine::ToText(value));
    }
};

}  // namespace TavrinEngine
