/// Indexed triangles, in one list for each material, with optional blend shapes.
#pragma once

#include <functional>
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
    /// Reads a mesh's vertices again from the file that they came from; null when it can no longer be read.
    using Source = std::function<std::unique_ptr<Mesh>()>;

    Mesh();
    ~Mesh() override;

    std::unique_ptr<Mesh> Copy() const;
    void Clear();

    /// Lets a large mesh without blend shapes keep its vertices on the graphics device alone once it is drawn, for as
    /// long as nothing else reads them: the first read takes them back from the source, for good. When the source
    /// fails, that is reported and the mesh is left empty.
    void SetSource(Source source) { _source = std::move(source); }

    int VertexCount() const { return _vertexCount; }
    const std::vector<Vector3>& Vertices() const { return Readable()._vertices; }
    const std::vector<Vector3>& Normals() const { return Readable()._normals; }
    const std::vector<Vector2>& Uvs() const { return Readable()._uvs; }
    const std::vector<Vector2>& Uvs2() const { return Readable()._uvs2; }
    const std::vector<Color32>& Colors() const { return Readable()._colors; }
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

    /// Takes the vertices back when they were let go, and keeps them from then on.
    const Mesh& Readable() const;
    /// Readable, and no longer what its source would give.
    void Rewrite();
    /// Called once the device has a copy; true when it let them go.
    bool LetGoOfVertices();

    // Mutable so that reading can take them back.
    mutable std::vector<Vector3> _vertices;
    mutable std::vector<Vector3> _normals;
    mutable std::vector<Vector2> _uvs;
    mutable std::vector<Vector2> _uvs2;
    mutable std::vector<Color32> _colors;
    mutable Source _source;
    mutable bool _isLetGo = false;
    mutable int _vertexCount = 0;
    mutable std::vector<std::vector<int>> _subMeshes;
    std::vector<BlendShape> _blendShapes;
    Bounds _bounds;
    mutable bool _changed = true;
    std::unique_ptr<gl::MeshObject> _object;
};

}  // namespace engine
