/*
 * Reads the JSON files below a folder into one list when the singleton is loaded, and looks
 * blueprints up in it by name.
 */
#include "core/blueprints/BlueprintManager.h"

#include "core/blueprints/BlueprintFile.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace DataBlueprints {

void BlueprintManager::Describe(Type<BlueprintManager>& type) { type.Field("_folder", &BlueprintManager::_folder); }

const DataBlueprint* BlueprintManager::GetBlueprint(std::string_view name) {
    return _pBlueprintsReadOnly().GetBlueprint(name);
}

const IDataBlueprintList& BlueprintManager::_pBlueprintsReadOnly() { return _pInstance()->_blueprintList; }

void BlueprintManager::OnLoaded() {
    for (const ResourceFile& file : Resources::List(_folder)) {
        if (file.path.extension() != ".json") continue;
        try {
            // The name leaves out folder and extension, so units/guard.json becomes "guard".
            _blueprintList.Add(ReadBlueprint(file.path.stem().string(), file.ReadJson()));
        } catch (const DataError& error) {
            Log::Error(error.what());
        }
    }
    // Follows the loop because a blueprint may name a parent from a file that is read after its
    // own.
    _blueprintList.OnBlueprintManagerInitialise();
}

}  // namespace DataBlueprints
