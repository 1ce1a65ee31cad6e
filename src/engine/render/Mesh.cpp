/*
 * Holds a mesh's vertex data, triangles and blend shapes, and can give up its in-memory vertices
 * once the device has a copy. The methods that change the mesh pass through Rewrite, which calls
 * Readable to restore vertices that were let go and then marks the mesh as changed. A read while
 * the vertices are still here drops the source, so SetSource has to come after the mesh is filled
 * and measured. The vertex count outlives the vertices, so counting, index checks and MemorySize
 * need no restore.
 */
#include "engine/render/Mesh.h"

#include "engine/base/Log.h"
#include "engine/render/gl/MeshObject.h"

namespace engine {

namespace {

bool AllBelow(const std::vector<int>& indices, int count) {
    return std::ranges::all_of(indices, [count](int index) { return index >= 0 && index < count; });
}

// The shorter list sets the range, so a shape with empty normals changes nothing.
void AddWeighted(std::vector<Vector3>& values, const std::vector<Vector3>& offsets, float weight) {
    for (size_t i = 0; i < std::min(values.size(), offsets.size()); ++i) values[i] += offsets[i] * weight;
}

}  // namespace

Mesh::Mesh() = default;

// Defined here, where gl::MeshObject is a complete type, as the unique_ptr to it needs for
// deletion.
Mesh::~Mesh() = default;

// Restores the vertices first, or the copy of a mesh that let them go would get empty lists beside
// a full count. The source is not passed on, so the copy keeps its vertices in memory unless it is
// given one of its own.
std::unique_ptr<Mesh> Mesh::Copy() const {
    Readable();
    auto copy = std::make_unique<Mesh>();
    copy->SetName(Name());
    copy->_vertexCount = _vertexCount;
    copy->_vertices = _vertices;
    copy->_normals = _normals;
    copy->_uvs = _uvs;
    copy->_uvs2 = _uvs2;
    copy->_colors = _colors;
    copy->_subMeshes = _subMeshes;
    copy->_blendShapes = _blendShapes;
    copy->_bounds = _bounds;
    return copy;
}

const Mesh& Mesh::Readable() const {
    if (!std::exchange(_isLetGo, false)) {
        // The caller may hold on to the returned lists, so without its source the mesh can no
        // longer let them go.
        if (_source) _source = nullptr;
        return *this;
    }
    const std::unique_ptr<Mesh> again = std::exchange(_source, nullptr)();
    // Another count would mean that the kept triangles no longer match the vertices.
    if (!again || again->_vertexCount != _vertexCount) {
        // Emptied, as indices into vertices that are gone must never reach the device.
        Log::Error(fmt::format("{} cannot be read again from its file", ToString()), const_cast<Mesh*>(this));
        _vertexCount = 0;
        _subMeshes.clear();
        _changed = true;
        return *this;
    }
    // Moved straight into the fields without setting _changed, as the device already holds this
    // data.
    _vertices = std::move(again->_vertices);
    _normals = std::move(again->_normals);
    _uvs = std::move(again->_uvs);
    _uvs2 = std::move(again->_uvs2);
    _colors = std::move(again->_colors);
    return *this;
}

void Mesh::Rewrite() {
    Readable();
    _changed = true;
}

bool Mesh::LetGoOfVertices() {
    // Without a source nothing could be restored, and Blend reads the vertices of a mesh with
    // blend shapes whenever a pose changes.
    if (!_source || _vertexCount <= gl::MaxMergedVertices || !_blendShapes.empty()) return false;
    // Swapped out, as clearing would keep their room.
    std::vector<Vector3>().swap(_vertices);
    std::vector<Vector3>().swap(_normals);
    std::vector<Vector2>().swap(_uvs);
    std::vector<Vector2>().swap(_uvs2);
    std::vector<Color32>().swap(_colors);
    _isLetGo = true;
    return true;
}

void Mesh::Clear() {
    Rewrite();
    _normals.clear();
    _uvs.clear();
    _uvs2.clear();
    _colors.clear();
    _subMeshes.clear();
    _blendShapes.clear();
    // Comes last, so that the bounds are measured with no vertices or shapes left and shrink to a
    // point at the origin.
    SetVertices({});
}

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    Rewrite();
    const bool shrinks = std::ssize(vertices) < _vertexCount;
    _vertices = std::move(vertices);
    _vertexCount = static_cast<int>(_vertices.size());
    for (auto& triangles : _subMeshes) {
        // Only a shrinking mesh can strand an index. Going from 8 vertices to 4 empties a sub-mesh
        // that uses index 5 and keeps one that uses 0 to 3. The emptied list stays in place, so
        // later sub-meshes keep their numbers.
        if (shrinks && !AllBelow(triangles, VertexCount())) triangles.clear();
    }
    RecalculateBounds();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    Rewrite();
    _normals = std::move(normals);
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    Rewrite();
    _uvs = std::move(uvs);
}

void Mesh::SetUvs2(std::vector<Vector2> uvs) {
    Rewrite();
    _uvs2 = std::move(uvs);
}

void Mesh::SetColors(std::vector<Color32> colors) {
    Rewrite();
    _colors = std::move(colors);
}

const std::vector<int>& Mesh::Triangles(int subMesh) const {
    static const std::vector<int> none;
    return subMesh >= 0 && subMesh < SubMeshCount() ? _subMeshes[subMesh] : none;
}

void Mesh::SetTriangles(std::vector<int> indices, int subMesh) {
    if (subMesh < 0 || indices.size() % 3 != 0 || !AllBelow(indices, VertexCount())) {
        Log::Error(fmt::format("{} needs whole triangles of its {} vertices", ToString(), VertexCount()), this);
        return;
    }
    Rewrite();
    // Skipped numbers become empty sub-meshes: setting 3 on a mesh that has one adds 1 and 2
    // without triangles.
    if (subMesh >= SubMeshCount()) _subMeshes.resize(subMesh + 1);
    _subMeshes[subMesh] = std::move(indices);
}

void Mesh::RecalculateBounds() {
    Readable();
    // Starts at a real vertex, as starting at zero would stretch the bounds to the origin.
    Vector3 min = _vertices.empty() ? Vector3() : _vertices[0], max = min;
    const auto include = [&](Vector3 point) {
        min = Min(min, point);
        max = Max(max, point);
    };
    for (size_t i = 0; i < _vertices.size(); ++i) {
        include(_vertices[i]);
        for (const BlendShape& shape : _blendShapes) {
            // Each shape is tried alone at full weight: a vertex at x = 1 with an offset of 2
            // widens the bounds to 3.
            if (i < shape.positions.size()) include(_vertices[i] + shape.positions[i]);
        }
    }
    _bounds = Bounds::FromMinMax(min, max);
}

void Mesh::AddBlendShape(BlendShape shape) {
    Rewrite();
    _blendShapes.push_back(std::move(shape));
    RecalculateBounds();
}

void Mesh::Blend(const Mesh& source, std::span<const float> weights) {
    // Works on copies, so the source keeps its unposed shape and each call starts afresh instead
    // of adding to the last pose.
    std::vector<Vector3> vertices = source.Vertices(), normals = source.Normals();
    for (size_t i = 0; i < std::min(weights.size(), source._blendShapes.size()); ++i) {
        // A weight of 50 adds half of the offset.
        AddWeighted(vertices, source._blendShapes[i].positions, weights[i] / 100);
        AddWeighted(normals, source._blendShapes[i].normals, weights[i] / 100);
    }
    SetVertices(std::move(vertices));
    SetNormals(std::move(normals));
}

size_t Mesh::MemorySize() const {
    size_t size = _vertexCount * (sizeof(gl::MeshVertex) + _blendShapes.size() * 2 * sizeof(Vector3));
    for (const auto& triangles : _subMeshes) size += triangles.size() * sizeof(int);
    return size;
}

}  // namespace engine
