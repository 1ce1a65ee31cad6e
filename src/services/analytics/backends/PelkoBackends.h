/// The two backends of a publisher's services. No service stands behind them, and neither is active.
#pragma once

#include "services/analytics/backends/AnalyticsBackend.h"

namespace TavrinEngine::Analytics {

/// It counts the losses of each level, so as to number the attempts.
class AnalyticsSystem_PelkoSuite : public SingleAnalyticsBackend<AnalyticsSystem_PelkoSuite> {
public:
    using Score = std::optional<int>;

    AnalyticsSystem_PelkoSuite() : SingleAnalyticsBackend("PelkoSuite", EGlobalDataHandling::SET_ONE) {}

    static void SetCustomEventHandler(DCustomEventHandler handler);
    static void GameStart() {}
    static void LevelStart(int level, Score score = {}) { LevelStart(level, AttemptOf(level), score); }
    static void LevelRestart(int level, Score score = {}) { LevelRestart(level, AttemptOf(level), score); }
    static void LevelComplete(int level, Score score = {}) { LevelComplete(level, AttemptOf(level), score); }
    static void LevelFail(int level, Score score = {});
    static void LevelStart(int /*level*/, int /*attempt*/, Score) {}
    static void LevelRestart(int /*level*/, int /*attempt*/, Score) {}
    static void LevelComplete(int /*level*/, int /*attempt*/, Score) {}
    static void LevelFail(int /*level*/, int /*attempt*/, Score) {}

    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        return CompleteAtOnce(onComplete);
    }
    bool CustomEvent(const std::string& eventId, const EventData& eventData) override;

private:
    static int AttemptOf(int level);
};

class AnalyticsSystem_PelkoKit : public SingleAnalyticsBackend<AnalyticsSystem_PelkoKit> {
public:
    AnalyticsSystem_PelkoKit() : SingleAnalyticsBackend("PelkoKit", EGlobalDataHandling::REQUEST) {}

    static void LevelComplete(const EventData& /*eventParams*/) {}
    static void AddGlobalDataToDict(EventData& dict);
};

}  // namespace TavrinEngine::Analytics
