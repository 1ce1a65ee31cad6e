/// Holds every blueprint: one for each JSON file below its folder.
#pragma once

#include "core/blueprints/DataBlueprintList.h"
#include "core/singletons/TavrinScriptableSingleton.h"

namespace DataBlueprints {

class BlueprintManager : public TavrinScriptableSingleton<BlueprintManager> {
public:
    static void Describe(engine::Type<BlueprintManager>& type);

    /// Null for an empty or unknown name.
    static const DataBlueprint* GetBlueprint(std::string_view name);
    static const IDataBlueprintList& _pBlueprintsReadOnly();

    /// A file that is refused is logged and left out.
    void OnLoaded() override;

private:
    std::string _folder = "blueprints";
    DataBlueprintList _blueprintList;
};

}  // namespace DataBlueprints
