/*
 * Fills a component's reflected fields from the blueprint that its stored name picks out. Setting
 * a name, by text or by pointer, and the wake and start calls all lead to
 * InitialiseBlueprintBehaviour, which looks the name up afresh, writes the values and then marks
 * the component as filled. With MANUAL neither wake nor start fills it.
 */
#include "core/blueprints/DataBlueprintBehaviour.h"

#include "core/blueprints/BlueprintExtensions.h"
#include "core/blueprints/BlueprintManager.h"
#include "engine/reflection/Type.h"

using namespace engine;
using TavrinEngine::EInitializeType;

namespace DataBlueprints {

void DataBlueprintBehaviour::Describe(Type<DataBlueprintBehaviour>& type) {
    type.Field("_initialisationType", &DataBlueprintBehaviour::_initialisationType)
        .Field("_blueprintName", &DataBlueprintBehaviour::_blueprintName)
        .Naming("blueprint");
}

void DataBlueprintBehaviour::_pBlueprintName(const std::string& name) {
    // An empty name skips this lookup and is stored, which is how a null blueprint clears the
    // choice.
    if (!name.empty() && !BlueprintManager::GetBlueprint(name))
        return Log::Error("Blueprint \"" + name + "\" not found!");
    _blueprintName = name;
    // A template stores just the name; its own fields are not filled here.
    if (!Owner()->IsTemplate()) InitialiseBlueprintBehaviour();
}

const DataBlueprint* DataBlueprintBehaviour::_pBlueprint() const {
    return BlueprintManager::GetBlueprint(_blueprintName);
}

void DataBlueprintBehaviour::_pBlueprint(const DataBlueprint* blueprint) {
    _pBlueprintName(blueprint ? blueprint->_pName() : "");
}

void DataBlueprintBehaviour::InitialiseBlueprintBehaviour() {
    const DataBlueprint* blueprint = _pBlueprint();
    if (!blueprint) return;
    if (!Class()) return Log::Error(ClassName() + " cannot be filled from a blueprint: add it to the registry", this);
    BlueprintExtensions::SetValuesFromBlueprint(Value::OfObject(this), blueprint);
    _hasBlueprintBehaviourInitialised = true;
}

void DataBlueprintBehaviour::OnWake() {
    if (_initialisationType == EInitializeType::AWAKE) InitialiseBlueprintBehaviour();
}

void DataBlueprintBehaviour::OnStart() {
    if (_initialisationType == EInitializeType::START) InitialiseBlueprintBehaviour();
}

}  // namespace DataBlueprints
