/// Reads the arrays of numbers in a glTF file, trusting none of its offsets.
#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace tinygltf {
class Model;
}

namespace engine {

/// Parts that the accessor lacks read as (0, 0, 0, 1). Throws when it reaches outside its buffer.
std::vector<Vector4> ReadGltfAccessor(const tinygltf::Model& model, int index);

}  // namespace engine
