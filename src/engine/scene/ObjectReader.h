/// Builds trees of objects from data files; docs/data-format.md describes them.
#pragma once

#include "engine/assets/DataNode.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// Both fill the empty root of a template, and throw DataError to refuse the file.
void ReadTemplate(Ref<SceneObject> root, const DataNode& file);
/// The scene's objects become the root's children.
void ReadScene(Ref<SceneObject> root, const DataNode& file);

}  // namespace engine
