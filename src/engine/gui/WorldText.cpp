/*
 * Draws a text in the scene by painting it around its object's origin and handing the batches to
 * the draw list with the object's transform. The painter and the default material are shared by
 * every WorldText, so a draw must clear the painter first and use up its batches before it ends.
 */
#include "engine/gui/WorldText.h"

#include "engine/base/Global.h"
#include "engine/gui/draw/Painter.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

struct WorldTextTools {
    Painter painter;
    Material material{Shader::Find("Interface"),
                      {.blend = BlendMode::Alpha, .cull = CullMode::None, .depthWrite = false}};
};

}  // namespace

void WorldText::Describe(Type<WorldText>& type) {
    DescribeText(type.Base<Renderer>());
    type.Field("color", &WorldText::_color).Field("box", &WorldText::_box).Field("resolution", &WorldText::_resolution);
}

WorldText::WorldText() { SetFontSize(1); }

void WorldText::Draw(DrawList& list) {
    // This also protects the division by the font size below.
    if (FontSize() <= 0) return;
    const Matrix4& transform = Owner()->LocalToWorld();
    // Text may run over its box, so the larger of the two counts, with one font size to spare.
    const Vector2 reach = Max(LayoutIn(_box).size, _box) + Vector2::One() * FontSize();
    if (!list.IsVisible(Bounds{{}, Vector3(reach)}.Transformed(transform), Owner()->Layer())) return;

    WorldTextTools& tools = Global<WorldTextTools>();
    tools.painter.Clear();
    tools.painter.Current().material = SharedMaterial() ? SharedMaterial() : &tools.material;
    // Pixels per unit: a resolution of 64 at font size 2 gives 32.
    PaintText(tools.painter, Rect::FromMinMax(_box / -2, _box / 2), _color, _resolution / FontSize(), false);
    tools.painter.ForEachBatch([&](Batch& batch) {
        batch.transform = transform;
        batch.sortingOrder = SortingOrder();
        list.AddSorted(batch, Owner()->Position());
    });
}

}  // namespace engine
