/// Widgets that show a sprite, a plain colour or a texture.
#pragma once

#include "engine/gui/Graphic.h"
#include "engine/gui/Sprite.h"

namespace engine {

/// The way a partly filled image grows. The radial ones start at the top.
ENGINE_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Without a sprite it is a plain rectangle. With borders it is stretched in nine slices.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    Image() : Graphic(true) {}

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    /// A plate drawn whole, or a plain box, as against a picture with a shape of its own or a shade that fades out.
    bool IsSolid() const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Ref<Sprite> _sprite;
    std::optional<Edges> _border;  // in place of the sprite's
    float _borderScale = 1;        // units for each pixel of the border
    bool _isHollow = false;        // leaves out the middle slice
    bool _preserveAspect = false;
    float _fillAmount = 1;
    FillDirection _fillDirection = FillDirection::Right;
    std::vector<Color> _gradient;  // evenly spaced; multiplies the colour
    Axis _gradientAxis = Axis::Vertical;
};

/// Shows a whole texture, such as a camera's picture, and nothing while it has none.
class RawImage : public Graphic {
public:
    static void Describe(Type<RawImage>& type);

    RawImage() : Graphic(true) {}

    Ref<Texture> GetTexture() const { return _texture; }
    void SetTexture(Ref<Texture> texture) { _texture = texture; }

    void Paint(Painter& painter, const Rect& rect) override;

private:
    Ref<Texture> _texture;
    Rect _uv{0, 0, 1, 1};
    bool _preserveAspect = false;
};

}  // namespace engine
