/*
 * Answers each question by fetching the owning singleton at the moment of the call, so nothing is
 * kept here that could go stale when a ride ends.
 */
#include "progression/Surroundings.h"

#include "flow/FlowController.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/GameController.h"
#include "ride/studs/StudsManager.h"
#include "ui/localisation/LocalisationFacade.h"

namespace Surroundings {

std::string LocalText(const std::string& key, const std::string& fallback) {
    return LocalisationFacade::Instance()->GetString(key).value_or(fallback);
}

bool IsKidFlow() {
    const auto flow = FlowController::_pInstance();
    // Without a flow controller the answer is false, so AAchievement::UpdateStatus is not held
    // back by it.
    return flow && flow->_pFlowState() == FlowController::EFlowState::Kid;
}

engine::Ref<ActorLogicBike> Player() {
    const auto ride = GameController::_pInstance();
    return ride ? ride->Player : nullptr;
}

int Wallet() {
    const auto wallet = StudsManager::_pInstance();
    return wallet ? wallet->_studs : 0;
}

void PlaySound(const std::string& group) {
    if (const auto sound = SoundFacade::_pInstance()) sound->PlayOneShotSFX(group);
}

}  // namespace Surroundings
