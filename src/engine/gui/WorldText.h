/// A text that stands in the scene, readable from its object's back (looking along its z).
#pragma once

#include "engine/gui/text/TextBlock.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Its font size is in its object's units. A material, if it is given one, gets the glyphs as `_MainTex`.
class WorldText : public Renderer, public TextBlock {
public:
    static void Describe(Type<WorldText>& type);

    WorldText();

    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list) override;

private:
    Color _color = Color::White();
    Vector2 _box;          // centred on the object
    int _resolution = 64;  // the glyphs' height in pixels
};

}  // namespace engine
