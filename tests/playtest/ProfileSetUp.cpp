/*
 * Writes progress straight into the saved profile, so it has to run before the game reads that
 * profile.
 */
#include "playtest/ProfileSetUp.h"

#include "core/defines/GlobalDefines.h"
#include "engine/storage/KeyValueStore.h"
#include "ride/studs/StudsManager.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void ProfileSetUp::PastTheTutorial() {
    using GameDefines::GlobalDefines;
    GlobalDefines::_pPlayerAge(GlobalDefines::AGE_MAX);
    KeyValueStore::SetInt(GlobalDefines::SAVE_KEY_NEWV, 1);
    ControllerFtue::SaveState(eStateFtue::DONE);
}

// Sets the balance rather than adding to it.
void ProfileSetUp::FullWallet(int studs) { KeyValueStore::SetInt(StudsManager::SAVE_KEY, studs); }
