/*
 * Each late frame it turns touches into one standing request against pad navigation, which the
 * first later input of another kind, or disabling the component, withdraws.
 */
#include "ui/navigation/FocusRest.h"

#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "ui/navigation/ScreenDpadNavManager.h"

using namespace engine;

void FocusRest::Describe(Type<FocusRest>& /*type*/) {}

void FocusRest::OnLateFrame() {
    if (Input::TouchCount() > 0) {
        if (!std::exchange(_isResting, true)) ScreenDpadNavManager::_pInstance()->DisableDpadNavigation(this, Priority);
    } else if (_isResting && Input::LastUsedKind() != InputKind::Touch) {
        _isResting = false;
        ScreenDpadNavManager::_pInstance()->ReenableDpadNavigation(this, Priority);
    }
}

void FocusRest::OnDisable() {
    // Clearing the flag first withdraws the request at most once, and the manager is left alone if
    // it is not initialised.
    if (std::exchange(_isResting, false) && ScreenDpadNavManager::_pIsInitialised())
        ScreenDpadNavManager::_pInstance()->ReenableDpadNavigation(this, Priority);
}
