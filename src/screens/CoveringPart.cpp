/*
 * Switches a list of objects off when this component is enabled and on when it is disabled,
 * skipping empty entries.
 */
#include "screens/CoveringPart.h"

#include "engine/reflection/Type.h"

using namespace engine;

void CoveringPart::Describe(Type<CoveringPart>& type) { type.Field("_covered", &CoveringPart::_covered); }

void CoveringPart::ShowCovered(bool isShown) {
    for (const Ref<SceneObject> object : _covered) {
        if (object) object->SetActive(isShown);
    }
}
