/*
 * Switches objects or components off on a weak device. Both types ask FidelityFacade once, as they
 * wake, and do not switch back later.
 */
#include "presentation/fidelity/LowFidelitySwitches.h"

#include "engine/reflection/Type.h"
#include "presentation/fidelity/FidelityFacade.h"

using namespace engine;

void SwapGameObjectOnLowFidelity::Describe(Type<SwapGameObjectOnLowFidelity>& type) {
    type.Field("originalGO", &SwapGameObjectOnLowFidelity::originalGO)
        .Field("lowFiGO", &SwapGameObjectOnLowFidelity::lowFiGO);
}

void SwapGameObjectOnLowFidelity::CheckSwap() const {
    if (FidelityFacade::_pInstance()->_pIsLowFidelity()) DoSwap();
}

void SwapGameObjectOnLowFidelity::DoSwap() const {
    // Both references must be set, as neither is tested here.
    originalGO->SetActive(false);
    lowFiGO->SetActive(true);
}

void DeactivateOnLowFidelity::Describe(Type<DeactivateOnLowFidelity>& type) {
    type.Field("_components", &DeactivateOnLowFidelity::_components);
}

void DeactivateOnLowFidelity::CheckDeactivate() const {
    if (FidelityFacade::_pInstance()->_pIsLowFidelity()) DoDeactivate();
}

void DeactivateOnLowFidelity::DoDeactivate() const {
    // Only a truly empty list means the whole object: a list of nulls is not empty, so the object
    // stays active and the loop skips them.
    if (_components.empty()) Owner()->SetActive(false);
    for (const Ref<Component> component : _components) {
        if (component) component->SetEnabled(false);
    }
}
