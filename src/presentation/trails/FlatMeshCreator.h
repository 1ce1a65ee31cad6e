/// Makes flat rectangles divided into quads.
#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace TavrinEngine {

class FlatMeshCreator {
public:
    struct MeshParameters {
        engine::Vector2 _meshSize{1, 1};
        engine::Vector2 _quadSize{1, 1};
        engine::Vector2 _textureSize{1, 1};  // in the world, of one repeat
        engine::Vector3 _xAxis{1, 0, 0};
        engine::Vector3 _yAxis{0, 1, 0};
    };
    /// In quads.
    struct Resolution {
        int x = 0;
        int y = 0;
    };

    /// A last column or row that does not fit overhangs, to the right and at the bottom.
    static std::unique_ptr<engine::Mesh> CreateMesh(const MeshParameters& meshParams, Resolution& resOut);
};

}  // namespace TavrinEngine

/// What meshes must share to be drawn as one.
struct FS_MeshKey {
    FS_MeshKey(engine::Ref<engine::Material> m, bool s) : mat(m), isStatic(s) {}

    engine::Ref<engine::Material> mat;
    bool isStatic;
};
