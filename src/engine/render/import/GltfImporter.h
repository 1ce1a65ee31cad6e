/// Reads a binary glTF model as an object template.
#pragma once

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// The scene's nodes become the children of the template's root, and each mesh the resource "<model>:<node>".
/// Throws when the file is malformed.
std::unique_ptr<SceneObject> ImportGltf(const ResourceFile& file);

}  // namespace engine
