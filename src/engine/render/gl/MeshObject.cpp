/*
 * Puts vertices and indices into device buffers and describes their layout to the shaders. The
 * static Bind serves meshes: it creates the copy on first use, uploads it again after a change,
 * and otherwise just binds it. The two Upload overloads serve one vertex type each and share
 * UploadBytes, which has to run first because the attribute pointers refer to the buffer it leaves
 * bound.
 */
#include "engine/render/gl/MeshObject.h"

#include "engine/base/Global.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

namespace {

void Point(Attribute attribute, int parts, size_t stride, size_t offset) {
    // Colours are stored as bytes and normalized, so 255 reaches the shader as 1; the other
    // attributes are floats.
    const bool bytes = attribute == ColorAttribute;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, parts, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

void Append(const std::vector<Vector3>& positions, const std::vector<Vector3>& normals, const std::vector<Vector2>& uvs,
            const std::vector<Vector2>& uvs2, const std::vector<Color32>& colors, std::vector<MeshVertex>& vertices) {
    const size_t count = positions.size();
    vertices.resize(vertices.size() + count);
    const auto added = std::span(vertices).last(count);
    const auto copy = [&](const auto& values, auto part) {
        // The positions set the number of vertices. A shorter array leaves the defaults of
        // MeshVertex in the rest, so a mesh without normals gets ones that point up, and surplus
        // values are ignored.
        for (size_t i = 0; i < std::min(count, values.size()); ++i) added[i].*part = values[i];
    };
    copy(positions, &MeshVertex::position);
    copy(normals, &MeshVertex::normal);
    copy(uvs, &MeshVertex::uv);
    copy(uvs2, &MeshVertex::uv2);
    copy(colors, &MeshVertex::color);
}

}  // namespace

void AppendVertices(const Mesh& mesh, std::vector<MeshVertex>& vertices) {
    Append(mesh.Vertices(), mesh.Normals(), mesh.Uvs(), mesh.Uvs2(), mesh.Colors(), vertices);
}

uint32_t MeshObject::Bind(Mesh& mesh, int subMesh) {
    if (!mesh._object) mesh._object = std::make_unique<MeshObject>();
    if (std::exchange(mesh._changed, false)) {
        // Read in place, as reading the mesh's own way would keep its vertices.
        std::vector<MeshVertex> vertices;
        Append(mesh._vertices, mesh._normals, mesh._uvs, mesh._uvs2, mesh._colors, vertices);
        std::vector<uint32_t> indices;
        for (const auto& triangles : mesh._subMeshes) indices.insert(indices.end(), triangles.begin(), triangles.end());
        mesh._object->Upload(vertices, indices);
        if (mesh.LetGoOfVertices()) Global<Device>().NoteFreed();
    } else {
        mesh._object->Bind();
    }
    uint32_t first = 0;
    // The sub-meshes lie one after another in the index buffer: if the first two have 36 and 12
    // indices, sub-mesh 2 starts at 48.
    for (int i = 0; i < subMesh; ++i) first += mesh.Triangles(i).size();
    return first;
}

MeshObject::MeshObject() {
    glGenVertexArrays(1, &_array);
    glGenBuffers(2, _buffers);
}

MeshObject::~MeshObject() {
    // A mesh may outlive the device, and then its buffers are gone already.
    if (!HasContext()) return;
    glDeleteBuffers(2, _buffers);
    glDeleteVertexArrays(1, &_array);
}

void MeshObject::Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    UploadBytes(std::as_bytes(vertices), indices);
    Point(PositionAttribute, 3, sizeof(MeshVertex), offsetof(MeshVertex, position));
    Point(NormalAttribute, 3, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    Point(UvAttribute, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    Point(Uv2Attribute, 2, sizeof(MeshVertex), offsetof(MeshVertex, uv2));
    Point(ColorAttribute, 4, sizeof(MeshVertex), offsetof(MeshVertex, color));
}

void MeshObject::Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices) {
    UploadBytes(std::as_bytes(vertices), indices);
    Point(PositionAttribute, 3, sizeof(BatchVertex), offsetof(BatchVertex, position));
    Point(UvAttribute, 2, sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Point(ColorAttribute, 4, sizeof(BatchVertex), offsetof(BatchVertex, color));
    // Batch vertices have no normal, so the shaders read this constant instead. It applies because
    // this overload leaves the normal array disabled, and it belongs to the context and not to the
    // vertex array.
    glVertexAttrib3f(NormalAttribute, 0, 1, 0);
}

void MeshObject::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    // The vertex array records the index buffer bound while it is current, so it has to be bound
    // first or another object's array would be changed.
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), _usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), _usage);
    _usage = GL_STREAM_DRAW;  // what changes once will change again
}

}  // namespace engine::gl
