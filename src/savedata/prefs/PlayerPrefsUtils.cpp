#include "savedata/prefs/PlayerPrefsUtils.h"

#include <charconv>

using namespace engine;

namespace TavrinEngine {

namespace {

/// Plain numbers keep their full precision; the rarer styles are read as doubles.
std::optional<long double> TryParseDecimal(std::string_view text) {
    long double value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec == std::errc() && result.ptr == end) return value;
    return TryParseDoubleAnyStyle(text);
}

}  // namespace

bool PlayerPrefsUtils::GetBool(const std::string& saveKey, bool defaultValue) {
    return KeyValueStore::GetInt(saveKey, defaultValue ? 1 : 0) != 0;
}

void PlayerPrefsUtils::SetBool(const std::string& saveKey, bool value) {
    KeyValueStore::SetInt(saveKey, value ? 1 : 0);
}

int64_t PlayerPrefsUtils::GetLong(const std::string& saveKey, int64_t defaultValue) {
    return GetStringAsValue<int64_t>(saveKey, defaultValue, TryParseLong);
}

void PlayerPrefsUtils::SetLong(const std::string& saveKey, int64_t value) { SetValueAsString(saveKey, value); }

uint64_t PlayerPrefsUtils::GetULong(const std::string& saveKey, uint64_t defaultValue) {
    return GetStringAsValue<uint64_t>(saveKey, defaultValue, TryParseULong);
}

void PlayerPrefsUtils::SetULong(const std::string& saveKey, uint64_t value) { SetValueAsString(saveKey, value); }

double PlayerPrefsUtils::GetDouble(const std::string& saveKey, double defaultValue) {
    return GetStringAsValue<double>(saveKey, defaultValue, TryParseDoubleAnyStyle);
}

void PlayerPrefsUtils::SetDouble(const std::string& saveKey, double value) {
    SetValueAsString(saveKey, ToText(value, "R"));
}

long double PlayerPrefsUtils::GetDecimal(const std::string& saveKey, long double defaultValue) {
    return GetStringAsValue<long double>(saveKey, defaultValue, TryParseDecimal);
}

void PlayerPrefsUtils::SetDecimal(const std::string& saveKey, long double value) {
    char digits[64];
    SetValueAsString(saveKey, std::string(digits, std::to_chars(digits, std::end(digits), value).ptr));
}

DateTime PlayerPrefsUtils::GetDateTime(const std::string& key, DateTime defaultValue) {
    return GetStringAsValue<DateTime>(key, defaultValue, TryParseDateTime);
}

void PlayerPrefsUtils::SetDateTime(const std::string& key, DateTime value) { SetValueAsString(key, value); }

void PlayerPrefsUtils::SetDate(const std::string& key, DateTime value) { SetValueAsString(key, ToText(value, "d")); }

NullableText PlayerPrefsUtils::GetNullableText(const std::string& key, const NullableText& defaultValue) {
    const NullableText text = KeyValueStore::FindString(key);
    return text ? text : defaultValue;
}

void PlayerPrefsUtils::SetNullableText(const std::string& key, const NullableText& value) {
    if (value) {
        KeyValueStore::SetString(key, *value);
    } else {
        KeyValueStore::DeleteKey(key);
    }
}

}  // namespace TavrinEngine
