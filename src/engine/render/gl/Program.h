/// One variant of a shader, compiled and linked.
#pragma once

#include <optional>

#include "engine/math/Matrix4.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/Context.h"

namespace engine::gl {

/// The normals' counterpart of a transform, up to scale. Its columns are the images of x, y and z.
std::array<Vector3, 3> NormalMatrix(const Matrix4& transform);
/// True when the transform turns shapes inside out.
bool Mirrors(const Matrix4& transform);

class Program {
public:
    /// Compiles on first use. Null for a shader that does not compile, which is logged once.
    static Program* For(Shader& shader, bool softClip);

    Program(const Shader& shader, bool softClip);
    Program(const Program&) = delete;
    ~Program();

    void Use(const Matrix4& viewProjection) const;
    /// Gives each input the value from the first table that has one. `_Color` and textures default to white.
    void SetInputs(std::initializer_list<const PropertyTable*> tables);
    void SetTransform(const Matrix4& transform) const;

private:
    struct Input {
        int id;
        GLint location;
        GLenum type;
        int unit;  // of a sampler
        Vector4 fallback;
        std::optional<Vector4> sent;
    };

    void FindInputs();

    GLuint _name = 0;
    bool _linked = false;
    GLint _viewProjection = -1;
    GLint _model = -1;
    GLint _normal = -1;
    std::vector<Input> _inputs;
};

}  // namespace engine::gl
