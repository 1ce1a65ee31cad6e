/// A shader with values for its inputs, and the way its pixels are blended and ordered.
#pragma once

#include <optional>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

ENGINE_ENUM(BlendMode, Opaque, Alpha, Additive);
/// Which faces are left out. A face whose corners run clockwise is a front face.
ENGINE_ENUM(CullMode, Back, Front, None);

struct RenderState {
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool depthTest = true;
    bool depthWrite = true;
    /// Pulls the surface towards the camera, for marks that lie on another surface.
    bool decal = false;

    bool operator==(const RenderState&) const = default;
};

/// Lower queues are drawn first: near to far below the sky's, far to near above it.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int Sky = 2500;
inline constexpr int Transparent = 3000;
inline constexpr int Interface = 4000;
}  // namespace RenderQueue

/// Its integer identity is its InstanceId.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    explicit Material(Ref<Shader> shader = nullptr) : _shader(shader) {}
    Material(Ref<Shader> shader, RenderState state) : _shader(shader) { SetState(state); }

    /// The same shader and values under the name "<name> (Instance)".
    std::unique_ptr<Material> Copy() const;

    Ref<Shader> GetShader() const { return _shader; }
    void SetShader(Ref<Shader> shader) { _shader = shader; }
    RenderState State() const {
        return {_blend, _cull, _depthTest, _depthWrite.value_or(_blend == BlendMode::Opaque), _decal};
    }
    void SetState(RenderState state);
    /// Unless it is set, the opaque or the transparent queue, as the blend mode asks.
    int Queue() const;
    int PassCount() const { return _shader ? 1 : 0; }

    bool HasProperty(PropertyId property) const { return _properties.Find(property) != nullptr; }
    void SetFloat(PropertyId property, float value) { SetVector(property, {value, 0, 0, 0}); }
    void SetVector(PropertyId property, Vector4 value) { _properties.FindOrAdd(property).vector = value; }
    void SetColor(PropertyId property, Color value) { SetVector(property, {value.r, value.g, value.b, value.a}); }
    void SetTexture(PropertyId property, Ref<Texture> value) { _properties.FindOrAdd(property).texture = value; }
    /// What is not set reads as zero, and a colour as white.
    Vector4 GetVector(PropertyId property) const;
    Color GetColor(PropertyId property) const;
    const PropertyTable& Properties() const { return _properties; }

    void OnLoaded() override;
    size_t MemorySize() const override { return sizeof(Material); }

private:
    Ref<Shader> _shader;
    BlendMode _blend = BlendMode::Opaque;
    CullMode _cull = CullMode::Back;
    bool _depthTest = true;
    std::optional<bool> _depthWrite;  // unless it is set, only opaque materials do
    bool _decal = false;
    int _queue = -1;
    PropertyTable _properties;
};

}  // namespace engine
