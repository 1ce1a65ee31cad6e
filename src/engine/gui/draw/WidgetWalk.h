/// The walk over a canvas in drawing order, which drawing and hit testing share.
#pragma once

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

class Canvas;
class Graphic;
class SceneObject;

/// A visible object with what it inherits from those above it.
struct WidgetNode {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;  // its enabled one, if any
    Rect rect;
    Matrix4 toPixels;
    Color tint = Color::White();
    std::optional<SoftClip> clip;  // in pixels
    bool takesPointers = true;
};

/// Drawing also applies the looks of controls, and leaves out what is faded or clipped away.
enum class WalkPurpose { Draw, Query };

/// From the canvas's own space to pixels from the bottom left.
Matrix4 CanvasToPixels(const Canvas& canvas);

/// The visitor must not change the tree.
void WalkWidgets(Canvas& canvas, WalkPurpose purpose, const std::function<void(const WidgetNode&)>& visit);

}  // namespace engine
