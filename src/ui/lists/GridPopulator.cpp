/*
 * Clears a grid and divides its height into `count` cells with equal gaps; the header's template
 * then adds the copies.
 */
#include "ui/lists/GridPopulator.h"

#include "core/extensions/SceneObjectExtensions.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/layout/Layout.h"
#include "engine/platform/Screen.h"

using namespace engine;

Ref<SceneObject> GridPopulator::Prepare(Ref<GridLayout> grid, int count, float compression) {
    Extensions::DestroyChildren(grid->Owner());
    if (count > 0) {
        const Ref<RectTransform> rect = RectTransform::Of(grid->Owner());
        const Vector2 room = Scale(rect->AnchorMax() - rect->AnchorMin(), Screen::Size());
        const float cellHeight = Clamp(compression, 0.01f, 1) * room.y / count;
        grid->SetCellSize({room.x, cellHeight});
        // Height 600, four cells and 0.8 give cells of 120 and gaps of 40. One cell has no gaps to
        // divide by.
        grid->SetSpacing({room.x, count > 1 ? (room.y - cellHeight * count) / (count - 1) : 0});
    }
    return grid->Owner();
}
