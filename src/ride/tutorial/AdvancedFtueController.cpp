/*
 * Shares one tutorial controller through a global reference and lets callers test its state, which
 * is END from waking on because SetState ignores its argument.
 */
#include "ride/tutorial/AdvancedFtueController.h"

#include "engine/base/Global.h"

using namespace engine;

Ref<AdvancedFtueController> AdvancedFtueController::_pInstance() {
    auto& instance = Global<Ref<AdvancedFtueController>>();
    if (!instance) instance = FindComponent<AdvancedFtueController>();
    return instance;
}

bool AdvancedFtueController::IsIn(FtueState state) {
    const auto tutorial = _pInstance();
    return tutorial && tutorial->GetState() == state;
}

void AdvancedFtueController::OnWake() {
    Global<Ref<AdvancedFtueController>>() = this;
    _currentState = FtueState::END;
}
