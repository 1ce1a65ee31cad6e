/// A label on a canvas, plain or rich.
#pragma once

#include "engine/gui/Graphic.h"
#include "engine/gui/text/TextBlock.h"

namespace engine {

/// GetText, SetText, the font and measuring are TextBlock's.
class Text : public Graphic, public TextBlock {
public:
    static void Describe(Type<Text>& type);

    Text() : Graphic(false) {}

    /// The glyphs as they lie in its rectangle.
    const TextLayout& Layout();
    /// The index of the link under a screen point, or -1.
    int FindLinkAt(Vector2 screenPoint);
    std::string LinkId(int index);

    void Paint(Painter& painter, const Rect& rect) override;

private:
    float _lastPixelsPerUnit = 0;
};

}  // namespace engine
