/*
 * Enters three save-data types in the registry, and hooks the facade's two start-up steps to the
 * loading of code and to the moment before the first scene.
 */
#include "savedata/RegisterSaveData.h"

#include "engine/reflection/Registry.h"
#include "savedata/scrambling/BasicEncryption.h"
#include "savedata/scrambling/ScramblerSettings.h"
#include "savedata/store/SaveDataFacade.h"
#include "savedata/text/TestCompression.h"

using namespace engine;
using TavrinEngine::SaveData::SaveDataFacade;

void RegisterSaveData(Registry& registry) {
    registry.Add<BasicEncryption, ScramblerSettings, TestCompression>();
    registry.AddHook(LoadHook::CodeLoaded, SaveDataFacade::InitOnLoad);
    registry.AddHook(LoadHook::BeforeFirstScene, SaveDataFacade::RuntimeInitOnLoad);
}
