/*
 * Journals the on/off and resume requests under one service name, while the start-up choice lives
 * in a shared in-memory Settings object.
 */
#include "services/sdk/EngineAnalytics.h"

#include "engine/base/Global.h"
#include "services/sdk/EventJournal.h"

namespace {

constexpr const char* Service = "engine";

struct Settings {
    // Holds until SetInitializesOnStartup changes it; that change is not written to the journal.
    bool initializesOnStartup = true;
};

Settings& State() { return engine::Global<Settings>(); }

}  // namespace

void EngineAnalytics::SetEnabled(bool isEnabled) { EventJournal::Append(Service, "enabled", {{"value", isEnabled}}); }

bool EngineAnalytics::InitializesOnStartup() { return State().initializesOnStartup; }

void EngineAnalytics::SetInitializesOnStartup(bool isAutomatic) { State().initializesOnStartup = isAutomatic; }

void EngineAnalytics::ResumeInitialization() { EventJournal::Append(Service, "resume initialisation"); }
