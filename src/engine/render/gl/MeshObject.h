/// Vertices and indices on the graphics device: a mesh's copy, or a stream that is rewritten for each use.
#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Context.h"

namespace engine::gl {

/// Above this, transforming a mesh's vertices here costs more than a call of its own.
constexpr int MaxMergedVertices = 100;

/// The shaders' attribute locations.
enum Attribute : GLuint { PositionAttribute, NormalAttribute, UvAttribute, Uv2Attribute, ColorAttribute };

struct MeshVertex {
    Vector3 position;
    Vector3 normal = Vector3::Up();
    Vector2 uv;
    Vector2 uv2;
    Color32 color = Color::White();
};

/// Appends a mesh's vertices, with the defaults for the parts that it lacks.
void AppendVertices(const Mesh& mesh, std::vector<MeshVertex>& vertices);

class MeshObject {
public:
    /// Binds the mesh's copy, making or updating it first, and returns where a sub-mesh's indices start.
    static uint32_t Bind(Mesh& mesh, int subMesh);

    MeshObject();
    MeshObject(const MeshObject&) = delete;
    ~MeshObject();

    void Bind() const { glBindVertexArray(_array); }
    /// Both leave it bound.
    void Upload(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices);
    void Upload(std::span<const BatchVertex> vertices, std::span<const uint32_t> indices);

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GLuint _array = 0;
    GLuint _buffers[2] = {};
    GLenum _usage = GL_STATIC_DRAW;
};

}  // namespace engine::gl
