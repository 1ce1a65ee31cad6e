/// Indexed triangles, in one list for each material, with optional blend shapes.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

namespace engine {

namespace gl {
class MeshObject;
}

/// Offsets from the mesh's own vertices at full weight. The normals may be empty.
struct BlendShape {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

/// Any part may be rewritten at any time. Vertices without a normal, uv or colour get up, (0, 0) and white.
class Mesh : public Asset {
public:
    Mesh();
    ~Mesh() override;

    std::unique_ptr<Mesh> Copy() const;
    void Clear();

    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector2>& Uvs() const { return _uvs; }
    const std::vector<Vector2>& Uvs2() const { return _uvs2; }
    const std::vector<Color32>& Colors() const { return _colors; }
    /// Also recalculates the bounds, and drops the triangles if they used vertices that are now gone.
    void SetVertices(std::vector<Vector3> vertices);
    void SetNormals(std::vector<Vector3> normals);
    void SetUvs(std::vector<Vector2> uvs);
    void SetUvs2(std::vector<Vector2> uvs);
    void SetColors(std::vector<Color32> colors);

    int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
    /// Empty for a sub-mesh that does not exist.
    const std::vector<int>& Triangles(int subMesh = 0) const;
    /// Three vertex indices for each triangle, clockwise as seen from its front. Set the vertices first.
    void SetTriangles(std::vector<int> indices, int subMesh = 0);

    const Bounds& GetBounds() const { return _bounds; }
    /// Encloses the vertices, with and without each blend shape.
    void RecalculateBounds();

    const std::vector<BlendShape>& BlendShapes() const { return _blendShapes; }
    void AddBlendShape(BlendShape shape);
    /// Takes the vertices and normals of the source under its blend shapes, weighted from 0 to 100.
    void Blend(const Mesh& source, std::span<const float> weights);

    size_t MemorySize() const override;

private:
    friend class gl::MeshObject;

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector2> _uvs;
    std::vector<Vector2> _uvs2;
    std::vector<Color32> _colors;
    std::vector<std::vector<int>> _subMeshes;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    bool _changed = true;
    std::unique_ptr<gl::MeshObject> _object;
};

}  // namespace engine
