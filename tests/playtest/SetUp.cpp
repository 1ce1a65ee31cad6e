/*
 * Prepares a profile through the game's own setters and save keys, while the opening of rides is
 * handed to ControllerArea.
 */
#include "playtest/SetUp.h"

#include "core/defines/GlobalDefines.h"
#include "engine/storage/KeyValueStore.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void SetUp::PastTheTutorial() {
    using GameDefines::GlobalDefines;
    GlobalDefines::_pPlayerAge(GlobalDefines::AGE_MAX);
    KeyValueStore::SetInt(GlobalDefines::SAVE_KEY_NEWV, 1);
    ControllerFtue::SaveState(eStateFtue::DONE);
}

// Replaces the saved balance rather than adding to it.
void SetUp::FullWallet(int studs) { KeyValueStore::SetInt(StudsManager::SAVE_KEY, studs); }

void SetUp::RidesBeginWith(const std::string& area, const std::string& enemyWave) {
    ControllerArea::BotsOpenRidesWith(area, enemyWave);
}
