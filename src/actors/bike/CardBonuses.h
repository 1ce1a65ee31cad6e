/// What the equipped upgrade cards add to a ride, and the paying of studs won in it.
#pragma once

#include "progression/cards/ModuleManager.h"
#include "ride/studs/StudsManager.h"

/// None while there is no module manager: every card rule is then skipped.
inline const ModuleData* CardBonuses() {
    const auto manager = ModuleManager::_pInstance();
    return manager ? &manager->_data : nullptr;
}

/// A number of studs, or a StudsReward.
template <class Reward>
void PayStuds(const Reward& reward) {
    if (const auto wallet = StudsManager::_pInstance()) wallet->RewardStuds(reward, true);
}
