/// An authoring tool beside the module manager, which prices every card's levels by its rarity.
#pragma once

#include "progression/cards/ModuleManager.h"

class ModulesManagerHelper : public engine::Component {
public:
    static void Describe(engine::Type<ModulesManagerHelper>& type);

    void OverrideCost();
    const std::vector<int>& GetCost(Module::ERarity rarity) const;

private:
    engine::Ref<ModuleManager> _moduleManager;
    std::vector<int> _common = std::vector<int>(5);
    std::vector<int> _uncommon = std::vector<int>(5);
    std::vector<int> _rare = std::vector<int>(5);
    std::vector<int> _legendary = std::vector<int>(5);
};
