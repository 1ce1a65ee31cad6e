#include "ui/navigation/FocusRest.h"

#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "ui/navigation/ScreenDpadNavManager.h"

using namespace engine;

namespace {

bool IsNavigating() {
    constexpr float Pushed = 0.5f;  // a pad's stick may rest a little off its centre
    return std::abs(Input::GetAxis("Horizontal")) > Pushed || std::abs(Input::GetAxis("Vertical")) > Pushed ||
           Input::GetButton("A");
}

}  // namespace

void FocusRest::Describe(Type<FocusRest>& /*type*/) {}

void FocusRest::OnLateFrame() {
    if (Input::TouchCount() > 0) {
        _isWaking = false;
        if (!std::exchange(_isResting, true)) ScreenDpadNavManager::_pInstance()->DisableDpadNavigation(this, Priority);
    } else if (_isResting && IsNavigating()) {
        _isWaking = true;
    } else if (_isResting && _isWaking) {
        _isResting = _isWaking = false;
        ScreenDpadNavManager::_pInstance()->ReenableDpadNavigation(this, Priority);
    }
}

void FocusRest::OnDisable() {
    if (!std::exchange(_isResting, false)) return;
    _isWaking = false;
    if (ScreenDpadNavManager::_pIsInitialised())
        ScreenDpadNavManager::_pInstance()->ReenableDpadNavigation(this, Priority);
}
