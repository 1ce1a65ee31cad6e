/*
 * Holds the materials of a drawable component and keeps a global list of the enabled ones. Each
 * renderer remembers its place in that list, so OnDisable can leave it without a search, at the
 * cost of the list's order.
 */
#include "engine/render/Renderer.h"

#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/render/Material.h"

namespace engine {

namespace {

struct EnabledRenderers : std::vector<Renderer*> {};

}  // namespace

void Renderer::Describe(Type<Renderer>& type) {
    type.Field("materials", &Renderer::_materials)
        .Field("sortingOrder", &Renderer::_sortingOrder)
        .Property(
            "material", [](Renderer& renderer) { return renderer.SharedMaterial(); },
            [](Renderer& renderer, Ref<Material> material) { renderer.SetSharedMaterial(material); });
}

Renderer::Renderer() = default;

Renderer::~Renderer() = default;

const std::vector<Renderer*>& Renderer::All() { return Global<EnabledRenderers>(); }

Ref<Material> Renderer::SharedMaterial(int index) const {
    // The cast turns a negative index into a huge one, so a single comparison rejects both ends.
    return static_cast<size_t>(index) < _materials.size() ? _materials[index] : nullptr;
}

void Renderer::SetSharedMaterial(Ref<Material> material, int index) {
    if (index >= std::ssize(_materials)) _materials.resize(index + 1);
    _materials.at(index) = material;
}

Ref<Material> Renderer::OwnMaterial(int index) {
    const Ref<Material> material = SharedMaterial(index);
    if (!material) return nullptr;
    if (index >= std::ssize(_ownMaterials)) _ownMaterials.resize(index + 1);
    if (material.Get() != _ownMaterials[index].get()) _ownMaterials[index] = material->Copy();
    // The index is in range here, as SharedMaterial found a material at it.
    return _materials[index] = _ownMaterials[index].get();
}

void Renderer::OnEnable() {
    auto& renderers = Global<EnabledRenderers>();
    _listIndex = static_cast<int>(renderers.size());
    renderers.push_back(this);
}

void Renderer::OnDisable() {
    if (_listIndex < 0) return;
    auto& renderers = Global<EnabledRenderers>();
    // The last renderer fills the gap: disabling A in A, B, C leaves C, B.
    renderers[_listIndex] = renderers.back();
    renderers.back()->_listIndex = _listIndex;
    renderers.pop_back();
    // Must come last, because a renderer at the end of the list has just been given its own index
    // again.
    _listIndex = -1;
}

}  // namespace engine
