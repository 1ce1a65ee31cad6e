/// The base of components whose reflected fields are filled from a named blueprint.
#pragma once

#include "core/startup/InitialisationState.h"
#include "engine/scene/Component.h"

namespace DataBlueprints {

class DataBlueprint;

/// A subclass must be registered, and its Describe names this as its Base.
class DataBlueprintBehaviour : public engine::Component {
public:
    static void Describe(engine::Type<DataBlueprintBehaviour>& type);

    const std::string& _pBlueprintName() const { return _blueprintName; }
    /// Fills the fields at once. An unknown name is an error and changes nothing.
    void _pBlueprintName(const std::string& name);
    const DataBlueprint* _pBlueprint() const;
    void _pBlueprint(const DataBlueprint* blueprint);
    bool _pHasBlueprintBehaviourInitialised() const { return _hasBlueprintBehaviourInitialised; }

    /// Fills the fields; does nothing without a blueprint.
    virtual void InitialiseBlueprintBehaviour();

protected:
    // An override calls these first.
    void OnWake() override;
    void OnStart() override;

    TavrinEngine::EInitializeType _initialisationType = TavrinEngine::EInitializeType::MANUAL;
    std::string _blueprintName;

private:
    bool _hasBlueprintBehaviourInitialised = false;
};

}  // namespace DataBlueprints
