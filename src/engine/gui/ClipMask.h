/// Cuts off whatever its object and those below draw outside its rectangle.
#pragma once

#include "engine/gui/layout/RectPlacement.h"
#include "engine/scene/Component.h"

namespace engine {

/// It cuts along the screen's axes, and pointers miss what is cut off.
class ClipMask final : public Component {
public:
    static void Describe(Type<ClipMask>& type);

    /// Left, bottom, right, top.
    Vector4 Padding() const { return {_padding.left, _padding.bottom, _padding.right, _padding.top}; }
    void SetPadding(Vector4 padding) { _padding = {padding.x, padding.y, padding.z, padding.w}; }
    /// The width of the fade at the sides, and at the top and bottom.
    Vector2 Softness() const { return _softness; }
    void SetSoftness(Vector2 softness) { _softness = softness; }

    /// What it leaves of its object's rectangle.
    Rect Window(const Rect& rect) const { return _padding.Shrink(rect); }

private:
    Edges _padding;
    Vector2 _softness;
};

}  // namespace engine
