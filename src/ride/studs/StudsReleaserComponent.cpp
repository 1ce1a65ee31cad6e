/*
 * Copies a reward at Init, so the caller's may go away, and pays it on each Release, or nothing
 * before Init.
 */
#include "ride/studs/StudsReleaserComponent.h"

#include "progression/cards/StudsReward.h"
#include "ride/studs/StudsManager.h"

void StudsReleaserComponent::Init(const StudsReward& reward) { _reward = std::make_shared<const StudsReward>(reward); }

void StudsReleaserComponent::Release() const {
    const auto wallet = StudsManager::_pInstance();
    if (wallet && _reward) wallet->RewardStuds(*_reward, true);
}
