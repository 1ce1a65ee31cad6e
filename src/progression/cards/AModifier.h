/// One bonus of a card at one of its levels.
#pragma once

#include <vector>

#include "engine/assets/Asset.h"

struct ModuleData;

class AModifier : public engine::Asset {
public:
    /// Adds its values to the module manager's current totals.
    virtual void Bake() {}
    /// Clamps the authored values.
    virtual void Validate() {}

    void OnLoaded() override { Validate(); }

protected:
    AModifier() = default;

    static ModuleData& Totals();
};

/// The modifiers of one level, written in data as a plain array.
struct ListOfModifiers {
    static void Describe(engine::Type<ListOfModifiers>& type);

    std::vector<engine::Ref<AModifier>> _modifiers;
};
