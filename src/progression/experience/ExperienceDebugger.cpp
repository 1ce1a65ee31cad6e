/*
 * Subscribes two logging handlers to ExperienceManager's static events on start; the level is
 * logged as counted from 0.
 */
#include "progression/experience/ExperienceDebugger.h"

#include "engine/base/Log.h"
#include "progression/experience/ExperienceManager.h"

using namespace engine;

void ExperienceDebugger::OnStart() {
    ExperienceManager::_onExpGained().Add([](int amount) { Log::Error(fmt::format("EXP GAINED: {}", amount)); });
    ExperienceManager::_onLevelUp().Add([](int level) { Log::Error(fmt::format("NEW level: {}", level)); });
}
