/*
 * Shows the award of blind bags as an animated move with a count. TriggerBlindBagMove shows the
 * bags and arms the animation; when the first mover arrives, OnReachedPosition plays it and writes
 * the count, and the second mover's arrival leads to OnFinishedTransition. The count must be
 * stored before that first arrival, through UpdateBlindBagTotalValue or SetFinalValue, or a
 * cleared count is shown as 1.
 */
#include "progression/bags/BlindBagXPFTUEController.h"

#include "engine/animation/Animator.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/gui/Text.h"
#include "engine/reflection/Type.h"
#include "progression/experience/ExperienceManager.h"
#include "ui/widgets/UIElementMovers.h"

using namespace engine;

namespace {

struct LiveBagAward {
    Ref<BlindBagXPFTUEController> _instance;
};

}  // namespace

void BlindBagXPFTUEController::Describe(Type<BlindBagXPFTUEController>& type) {
    type.Field("_uiElementMover_1", &BlindBagXPFTUEController::_uiElementMover_1)
        .Field("_uiElementMover_2", &BlindBagXPFTUEController::_uiElementMover_2)
        .Field("_blindBagAnim", &BlindBagXPFTUEController::_blindBagAnim)
        .Field("_blindBagCount", &BlindBagXPFTUEController::_blindBagCount)
        .Field("_blindBagCountAlpha", &BlindBagXPFTUEController::_blindBagCountAlpha)
        .Field("_bags", &BlindBagXPFTUEController::_bags);
}

Ref<BlindBagXPFTUEController> BlindBagXPFTUEController::_pInstance() {
    Ref<BlindBagXPFTUEController>& instance = Global<LiveBagAward>()._instance;
    // While no instance is recorded, a search looks for one, and the result is kept for later
    // calls.
    if (!instance) instance = FindComponent<BlindBagXPFTUEController>();
    return instance;
}

void BlindBagXPFTUEController::OnWake() { Global<LiveBagAward>()._instance = this; }

void BlindBagXPFTUEController::OnStart() {
    _uiElementMover_1->_onReachedPosition.Add(this, &BlindBagXPFTUEController::OnReachedPosition);
    _uiElementMover_2->_onReachedPosition.Add(this, &BlindBagXPFTUEController::OnFinishedTransition);
}

void BlindBagXPFTUEController::TriggerBlindBagMove() {
    ResetElements();
    _animPlayed = false;
    _bags->SetActive(true);
    ++_step;
}

void BlindBagXPFTUEController::OnReachedPosition() {
    // The exchange lets one arrival through; further ones are ignored until TriggerBlindBagMove
    // clears the flag.
    if (std::exchange(_animPlayed, true)) return;
    ToggleBagAnimator(true);
    _blindBagAnim->SetTrigger(AnimatorHash("BagAward"));
    // A count of 0 is raised to 1 in the field itself, so the award does not read as none.
    if (_blindBagValue == 0) _blindBagValue = 1;
    _blindBagCount->SetText(ToText(_blindBagValue));
    _blindBagCountAlpha->SetText(ToText(_blindBagValue));
}

void BlindBagXPFTUEController::UpdateBlindBagTotalValue() {
    _blindBagValue = ExperienceManager::_pInstance()->_pBlindBagsCount();
}

void BlindBagXPFTUEController::SetFinalValue(int finalValue) {
    _blindBagValue = finalValue;
    _forceFinalValue = true;
}

void BlindBagXPFTUEController::Reset() {
    // The played flag is left as it is, as TriggerBlindBagMove clears it.
    _step = 0;
    _blindBagValue = 0;
    _forceFinalValue = false;
}

void BlindBagXPFTUEController::ToggleBagAnimator(bool isEnabled) { _blindBagAnim->SetEnabled(isEnabled); }
