/*
 * Exposes the mask's padding and softness to reflection under those names.
 */
#include "engine/gui/ClipMask.h"

#include "engine/reflection/Type.h"

namespace engine {

void ClipMask::Describe(Type<ClipMask>& type) {
    type.Field("padding", &ClipMask::_padding).Field("softness", &ClipMask::_softness);
}

}  // namespace engine
