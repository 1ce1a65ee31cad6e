/*
 * Gives each module of a ModuleManager the cost list of its rarity, replacing what the module
 * held.
 */
#include "progression/cards/ModulesManagerHelper.h"

#include "engine/reflection/Type.h"

using namespace engine;

void ModulesManagerHelper::Describe(Type<ModulesManagerHelper>& type) {
    type.Field("_common", &ModulesManagerHelper::_common)
        .Field("_uncommon", &ModulesManagerHelper::_uncommon)
        .Field("_rare", &ModulesManagerHelper::_rare)
        .Field("_legendary", &ModulesManagerHelper::_legendary)
        .Method("OverrideCost", &ModulesManagerHelper::OverrideCost);
}

void ModulesManagerHelper::OverrideCost() {
    // The manager is looked up on each call and used without a null check, so GetComponent must
    // find one.
    _moduleManager = GetComponent<ModuleManager>();
    for (const Ref<Module> card : _moduleManager->_allModules) card->_studsToLevelUp = GetCost(card->_rarity);
}

const std::vector<int>& ModulesManagerHelper::GetCost(Module::ERarity rarity) const {
    switch (rarity) {
        case Module::ERarity::UNCOMMON: return _uncommon;
        case Module::ERarity::RARE: return _rare;
        case Module::ERarity::LEGENDARY: return _legendary;
        // COMMON and rarities without a case of their own get the common list.
        default: return _common;
    }
}
