/*
 * Keeps a shader with its property values and render state, and works out the queue and the
 * fallback values for what has not been set.
 */
#include "engine/render/Material.h"

#include "engine/reflection/Type.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
    type.Field("shader", &Material::_shader)
        .Field("blend", &Material::_blend)
        .Field("cull", &Material::_cull)
        .Field("depthTest", &Material::_depthTest)
        .Field("depthWrite", &Material::_depthWrite)
        .Field("decal", &Material::_decal)
        .Field("queue", &Material::_queue)
        .Field("properties", &Material::_properties);
}

void Material::OnLoaded() {
    // The constructors accept a null shader; only loading insists on one.
    if (!_shader) throw std::runtime_error("a material needs a shader");
}

void Material::SetState(RenderState state) {
    _blend = state.blend;
    _cull = state.cull;
    _depthTest = state.depthTest;
    // Fixes depth writing from here on, so it no longer follows the blend mode: an Alpha state
    // left at its defaults writes depth. The queue is not touched.
    _depthWrite = state.depthWrite;
    _decal = state.decal;
}

std::unique_ptr<Material> Material::Copy() const {
    auto copy = std::make_unique<Material>(*this);
    // Copying a copy does not add the suffix again.
    if (!Name().ends_with(" (Instance)")) copy->SetName(Name() + " (Instance)");
    return copy;
}

int Material::Queue() const {
    // Any negative number means unset, while 0 is a queue of its own. Additive counts as
    // transparent.
    if (_queue >= 0) return _queue;
    return _blend == BlendMode::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent;
}

Vector4 Material::GetVector(PropertyId property) const {
    const auto* entry = _properties.Find(property);
    return entry ? entry->vector : Vector4();
}

Color Material::GetColor(PropertyId property) const {
    // A property that holds only a texture counts as present, so its stored vector is returned,
    // not white.
    const Vector4 value = HasProperty(property) ? GetVector(property) : Vector4::One();
    return {value.x, value.y, value.z, value.w};
}

}  // namespace engine
