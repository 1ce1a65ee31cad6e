/*
 * Turns stored text into JSON and back, and reads single members in a way that cannot bring a
 * negative count, a NaN or an infinity into the statistics. AchievementsData and
 * AchievementsFacade both load and store through it.
 */
#include "progression/SavedRecord.h"

#include <cmath>

#include "core/json/JsonExtensions.h"
#include "core/json/JsonMapperLite.h"
#include "core/json/JsonWriter.h"
#include "engine/base/Log.h"
#include "engine/math/Scalar.h"
#include "engine/storage/KeyValueStore.h"

using namespace engine;

namespace SavedRecord {

JsonPtr Load(std::string_view key) {
    const auto text = KeyValueStore::FindString(key);
    if (!text) return nullptr;
    // Only JsonException is caught; any other failure passes on to the caller.
    try {
        JsonReader reader(*text);
        return JsonMapperLite::ToObject(reader);
    } catch (const JsonException& fault) {
        Log::Warning("The saved record \"" + std::string(key) + "\" is damaged: " + fault.what());
        return nullptr;
    }
}

void Store(std::string_view key, const std::function<void(JsonWriter&)>& writeMembers) {
    JsonWriter writer;
    writer.WriteObjectStart();
    writeMembers(writer);
    writer.WriteObjectEnd();
    KeyValueStore::SetString(key, writer.ToString());
    KeyValueStore::Save();
}

int ReadCount(const JsonPtr& record, std::string_view member) {
    return std::max(Extensions::TryGetInt(record, member), 0);
}

float ReadAmount(const JsonPtr& record, std::string_view member) {
    float amount = 0;
    Extensions::TryGetFloatChildValue(record, member, amount);
    // A NaN or an infinity would spoil the statistic for good, since nothing added to it later
    // could bring it back.
    return std::isfinite(amount) && amount > 0 ? amount : 0;
}

int Add(int counter, int amount) {
    using Limits = std::numeric_limits<int>;
    // Widened before adding: 2147483647 + 1 gives 2147483648 in 64 bits and is stopped at
    // 2147483647.
    return static_cast<int>(Clamp(int64_t{counter} + amount, Limits::min(), Limits::max()));
}

}  // namespace SavedRecord
