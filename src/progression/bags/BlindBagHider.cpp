/*
 * Switches the listed parts on or off together; with an empty list the call does nothing.
 */
#include "progression/bags/BlindBagHider.h"

#include "engine/reflection/Type.h"

using namespace engine;

void BlindBagHider::Describe(Type<BlindBagHider>& type) {
    type.Field("_frameCounterParts", &BlindBagHider::_frameCounterParts);
}

void BlindBagHider::DisplayCounter(bool onOff) {
    for (const Ref<SceneObject> part : _frameCounterParts) part->SetActive(onOff);
}
