/*
 * Takes a pose from a scene object by reading its position and rotation once, and formats a pose
 * as text.
 */
#include "core/math/SimpleTransform.h"

#include "engine/base/Text.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

SimpleTransform::SimpleTransform(Ref<SceneObject> transform) : _position(transform->Position()), _rotation(transform) {}

std::string SimpleTransform::ToString() const {
    return FormatText("[{0},{1},{2},{3}]", right(), up(), forward(), _position);
}
