/*
 * Numbers the attempts at each level from its stored losses, and passes custom events to a
 * replaceable handler. Handler and losses sit in one shared record, which the static methods reach
 * without a backend object. Starts, restarts and completions only read the count, and a failure
 * raises it, so all events between two failures carry the same attempt number. Separately, the
 * global data can be merged into an event's own data.
 */
#include "services/analytics/backends/PelkoBackends.h"

#include "savedata/values/SaveDataDictionary.h"
#include "services/analytics/AnalyticsFacade.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

struct Statics {
    DCustomEventHandler customEventHandler;
    SaveData::SaveDataDictionary<int, int> _levelLosses{"LeLo", "AnSyPeSu", TryParseInt, TryParseInt};
};

}  // namespace

void AnalyticsSystem_PelkoSuite::SetCustomEventHandler(DCustomEventHandler handler) {
    Global<Statics>().customEventHandler = std::move(handler);
}

int AnalyticsSystem_PelkoSuite::AttemptOf(int level) {
    // A level without an entry gives 0 + 1 = 1, one with two losses gives 3. The sum is made in
    // double, where the largest int plus 1 does not overflow.
    return ToInt(Global<Statics>()._levelLosses.TryGetValue(level).value_or(0) + 1.0);
}

void AnalyticsSystem_PelkoSuite::LevelFail(int level, Score score) {
    const int attempt = AttemptOf(level);
    LevelFail(level, attempt, score);
    // The attempt just lost becomes the new count: after losing attempt 2 the next start is
    // attempt 3.
    Global<Statics>()._levelLosses.Set(level, attempt);
}

bool AnalyticsSystem_PelkoSuite::CustomEvent(const std::string& eventId, const EventData& eventData) {
    const DCustomEventHandler& handler = Global<Statics>().customEventHandler;
    // Without a handler the answer is false and nothing is called.
    return handler && handler(eventId, eventData);
}

void AnalyticsSystem_PelkoKit::AddGlobalDataToDict(EventData& dict) {
    for (const auto& [key, value] : AnalyticsFacade::_pGlobalData()) {
        if (dict.Find(key))
            Log::Warning("[AnalyticsSystem_PelkoKit] AddGlobalDataToDict: Dict already contains key: " + key);
        // On a clash the global value replaces the event's own, after the warning.
        dict.Set(key, value);
    }
}

}  // namespace TavrinEngine::Analytics
