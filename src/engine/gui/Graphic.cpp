/*
 * Supplies what drawn widgets share: colour, material, hit flag, and a place in the drawing order
 * that is found by walking the root canvas afresh on each call.
 */
#include "engine/gui/Graphic.h"

#include "engine/assets/Resources.h"
#include "engine/gui/Canvas.h"
#include "engine/gui/draw/WidgetWalk.h"
#include "engine/reflection/Type.h"
#include "engine/render/Material.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("material", &Graphic::_material)
        .Field("hit", &Graphic::_isHitTarget)
        .Property(
            "alpha", [](Graphic& graphic) { return graphic._color.a; },
            [](Graphic& graphic, float alpha) { graphic._color.a = alpha; });
}

Graphic::Graphic(bool isHitTarget) : _isHitTarget(isHitTarget) {}
// Defined here, where Material is a complete type, as the unique_ptr needs to delete it.
Graphic::~Graphic() = default;

Ref<Material> Graphic::GetMaterial() const {
    return _material ? _material : Resources::Load<Material>("materials/Interface");
}

void Graphic::SetMaterial(std::unique_ptr<Material> material) {
    _ownMaterial = std::move(material);
    _material = _ownMaterial.get();
}

int Graphic::Depth() const {
    const Ref<Canvas> canvas = Canvas::RootOf(Owner());
    int count = 0, depth = -1;
    if (!canvas || !IsActiveAndEnabled()) return depth;
    WalkWidgets(*canvas, WalkPurpose::Query, [&](const WidgetNode& node) {
        // Compared before counting, so the walk's first graphic has depth 0.
        if (node.graphic == this) depth = count;
        if (node.graphic) ++count;
    });
    return depth;
}

// Called for its effect: it adds a RectTransform if the object has none.
void Graphic::OnWake() { GetRectTransform(); }

}  // namespace engine
