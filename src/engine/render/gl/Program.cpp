/*
 * Compiles a shader's single source into a vertex and a fragment stage, and feeds the linked
 * program its uniforms. For keeps up to two variants in the shader, with and without soft
 * clipping. FindInputs lists the active uniforms once after linking; from then on Use sends the
 * view's matrix, SetInputs the values from property tables and SetTransform the object's matrices.
 * These act on the current program, so Use has to come before the other two.
 */
#include "engine/render/gl/Program.h"

#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/TextureObject.h"

namespace engine::gl {

namespace {

// The version line must come first in the source, so it opens the prelude. The locations must
// match the order of the Attribute enum, which MeshObject uses for its pointers.
constexpr const char* VertexPrelude = R"(#version 300 es
#define VERTEX
#define VARYING out
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec2 a_uv2;
layout(location = 4) in vec4 a_color;
uniform mat4 u_model, u_viewProjection;
uniform mat3 u_normal;
)";

// Medium precision is no cheaper in software, where it adds conversions.
constexpr const char* FragmentPrelude = R"(#version 300 es
#define FRAGMENT
#define VARYING in
precision highp float;
precision highp sampler2D;
precision highp samplerCube;
out vec4 o_color;
)";

/// Returns the compiler's complaints, if it failed.
std::string AttachStage(GLuint program, GLenum kind, const std::string& source, bool softClip) {
    // The line directive restarts the count at the shader's own text, so the compiler's complaints
    // point into that and not into the prelude.
    const char* texts[] = {kind == GL_VERTEX_SHADER ? VertexPrelude : FragmentPrelude,
                           softClip ? "#define SOFT_CLIP\n" : "", "#line 1\n", source.c_str()};
    const GLuint stage = glCreateShader(kind);
    glShaderSource(stage, std::size(texts), texts, nullptr);
    glCompileShader(stage);
    GLint compiled = GL_FALSE;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    char complaints[2048] = "";
    if (!compiled) glGetShaderInfoLog(stage, sizeof(complaints), nullptr, complaints);
    glAttachShader(program, stage);
    // An attached stage is only marked for deletion here and lives on until the program lets go of
    // it.
    glDeleteShader(stage);
    return complaints;
}

bool IsSampler(GLenum type) { return type == GL_SAMPLER_2D || type == GL_SAMPLER_CUBE; }

void BindSampler(int unit, GLenum type, Texture* texture) {
    // The unit is chosen first because TextureObject::Bind binds to whichever is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    const bool cube = type == GL_SAMPLER_CUBE;
    // A texture of the wrong kind counts as missing. A flat sampler then gets white, and a cube
    // sampler gets no texture at all.
    if (texture && TextureObject::IsCube(*texture) == cube) {
        TextureObject::Bind(*texture);
    } else if (cube) {
        glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    } else {
        TextureObject::Bind(*Texture::White());
    }
}

}  // namespace

std::array<Vector3, 3> NormalMatrix(const Matrix4& transform) {
    const Vector3 x = transform.Column(0).XYZ(), y = transform.Column(1).XYZ(), z = transform.Column(2).XYZ();
    const float sign = Mirrors(transform) ? -1 : 1;
    // The cross products give the inverse transpose times the determinant, with no division that a
    // flattened shape could upset. For a scale of 2, 1, 1 the columns are scaled by 1, 2, 2, so
    // the normal 1, 1, 0 becomes 1, 2, 0 and stays at right angles to its surface. The sign undoes
    // the flip of a negative determinant.
    return {Cross(y, z) * sign, Cross(z, x) * sign, Cross(x, y) * sign};
}

bool Mirrors(const Matrix4& transform) {
    // This is the determinant of the three axes: a scale of -1, 1, 1 gives -1, while flipping two
    // axes gives 1 and mirrors nothing.
    return Dot(Cross(transform.Column(0).XYZ(), transform.Column(1).XYZ()), transform.Column(2).XYZ()) < 0;
}

Program* Program::For(Shader& shader, bool softClip) {
    shader._programs.resize(2);
    auto& program = shader._programs[softClip];
    if (!program) program = std::make_unique<Program>(shader, softClip);
    // A program that failed to link stays in its slot, so it is neither compiled nor logged again.
    return program->_linked ? program.get() : nullptr;
}

Program::Program(const Shader& shader, bool softClip) : _name(glCreateProgram()) {
    const std::string complaints = AttachStage(_name, GL_VERTEX_SHADER, shader._source, softClip) +
                                   AttachStage(_name, GL_FRAGMENT_SHADER, shader._source, softClip);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    _linked = linked;
    if (_linked) {
        FindInputs();
    } else {
        char linkComplaints[2048] = "";
        glGetProgramInfoLog(_name, sizeof(linkComplaints), nullptr, linkComplaints);
        Log::Error(fmt::format("{} does not compile: {}{}", shader.ToString(), complaints, linkComplaints));
    }
}

Program::~Program() {
    if (HasContext()) glDeleteProgram(_name);
}

void Program::FindInputs() {
    _viewProjection = glGetUniformLocation(_name, "u_viewProjection");
    _model = glGetUniformLocation(_name, "u_model");
    _normal = glGetUniformLocation(_name, "u_normal");
    // glUniform1i below writes to the current program, so this one has to be current.
    glUseProgram(_name);
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    int units = 0;
    for (GLint i = 0; i < count; ++i) {
        char name[128];
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, sizeof(name), nullptr, &size, &type, name);
        // Matrices do not come from property tables; Use and SetTransform send them.
        if (type == GL_FLOAT_MAT3 || type == GL_FLOAT_MAT4) continue;
        const GLint location = glGetUniformLocation(_name, name);
        const Vector4 fallback = std::string_view(name) == "_Color" ? Vector4::One() : Vector4::Zero();
        _inputs.push_back({Shader::PropertyToId(name), location, type, units, fallback});
        // Samplers get units 0, 1, 2 and so on in the order found. The program remembers them, so
        // SetInputs only has to bind textures.
        if (IsSampler(type)) glUniform1i(location, units++);
    }
}

void Program::Use(const Matrix4& viewProjection) const {
    glUseProgram(_name);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, viewProjection.m);
}

void Program::SetInputs(std::initializer_list<const PropertyTable*> tables) {
    for (Input& input : _inputs) {
        const PropertyTable::Entry* entry = nullptr;
        for (const PropertyTable* table : tables) {
            if (!entry) entry = table->Find(input.id);
        }
        if (IsSampler(input.type)) {
            // Textures are bound every time, since units are shared by all programs and may hold
            // something else by now.
            BindSampler(input.unit, input.type, entry ? entry->texture.Get() : nullptr);
            continue;
        }
        const Vector4 value = entry ? entry->vector : input.fallback;
        // Uniform values stay with their program, so what was sent last still holds even if other
        // programs were used in between.
        if (input.sent && std::memcmp(&*input.sent, &value, sizeof(value)) == 0) continue;
        input.sent = value;
        switch (input.type) {
            case GL_FLOAT: glUniform1f(input.location, value.x); break;
            case GL_FLOAT_VEC2: glUniform2f(input.location, value.x, value.y); break;
            case GL_FLOAT_VEC3: glUniform3f(input.location, value.x, value.y, value.z); break;
            case GL_FLOAT_VEC4: glUniform4f(input.location, value.x, value.y, value.z, value.w); break;
        }
    }
}

void Program::SetTransform(const Matrix4& transform) const {
    glUniformMatrix4fv(_model, 1, GL_FALSE, transform.m);
    // The location is -1 when the shader does not use the matrix, which saves working it out.
    if (_normal >= 0) glUniformMatrix3fv(_normal, 1, GL_FALSE, &NormalMatrix(transform)[0].x);
}

}  // namespace engine::gl
