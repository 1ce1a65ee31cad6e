/*
 * Turns an image's rectangle into coloured, textured polygons for the painter. Image::Paint works
 * out the texture area, the aspect and the borders, then hands one slice or up to nine to a
 * SlicePainter, which holds what the slices share. Each slice is split at the gradient's stops and
 * cut to the fill, both measured on the whole image, so neighbouring slices match. RawImage draws
 * a single quad instead.
 */
#include "engine/gui/Image.h"

#include <algorithm>

#include "engine/gui/draw/Painter.h"
#include "engine/reflection/Type.h"

namespace engine {
namespace {

// Scales the shape by the smaller ratio and centres it: 50 by 50 in a 200 by 100 rectangle gets
// min(4, 2) = 2 and becomes 100 by 100. A shape with no area returns the rectangle, which also
// avoids dividing by zero.
Rect FitAspect(const Rect& rect, Vector2 shape) {
    if (shape.x <= 0 || shape.y <= 0) return rect;
    const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2;
    return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

Rect Intersection(const Rect& a, const Rect& b) {
    return Rect::FromMinMax(Max(a.Min(), b.Min()), Min(a.Max(), b.Max()));
}

/// A convex polygon that starts as a rectangle and is cut down.
class Shape {
public:
    // A rectangle gains at most one corner per cut, so the two cuts of a sector need 6; the rest
    // is room for the loop's check in Cut.
    static constexpr size_t MaxPoints = 8;

    explicit Shape(const Rect& r) : _points{{r.Min(), {r.x, r.YMax()}, r.Max(), {r.XMax(), r.y}}} {}

    std::span<const Vector2> Points() const { return {_points.data(), _count}; }

    /// Keeps the side of the line through the origin that the normal points to.
    void Cut(Vector2 origin, Vector2 normal) {
        const Shape whole = *this;
        _count = 0;
        for (size_t i = 0; i < whole._count && _count + 2 <= MaxPoints; ++i) {
            const Vector2 from = whole._points[i], to = whole._points[(i + 1) % whole._count];
            const float a = Dot(from - origin, normal), b = Dot(to - origin, normal);
            if (a >= 0) _points[_count++] = from;
            // Only corners on strictly opposite sides add a crossing, so a - b is never zero here
            // and a corner on the line is not doubled. With a = 3 and b = -1 the crossing lies 3 /
            // 4 of the way along.
            if (a * b < 0) _points[_count++] = Lerp(from, to, a / (a - b));
        }
    }

private:
    std::array<Vector2, MaxPoints> _points;
    size_t _count = 4;
};

/// Paints the slices of one image, cut to its fill and split at the stops of its gradient.
struct SlicePainter {
    void Paint(const Rect& slice, const Rect& uv) const {
        // Three stops make two bands. An empty gradient wraps to -1 as an int and a single stop
        // gives 0, so both end up with one band.
        const int bands = std::max<int>(1, gradient.size() - 1);
        for (int band = 0; band < bands; ++band) {
            Vector2 min = rect.Min(), max = rect.Max();
            min[axis] = Lerp(rect.Min()[axis], rect.Max()[axis], static_cast<float>(band) / bands);
            max[axis] = Lerp(rect.Min()[axis], rect.Max()[axis], static_cast<float>(band + 1) / bands);
            const Rect piece = Intersection(Intersection(slice, Rect::FromMinMax(min, max)), FilledPart());
            if (piece.width <= 0 || piece.height <= 0) continue;
            // Relies on the radial directions coming last in the enum. Two cuts can bound at most
            // half a turn, so a fill of 0.75 is painted as 0 to 0.5 and 0.5 to 0.75.
            if (fill < 1 && direction >= FillDirection::Clockwise) {
                PaintSector(piece, 0, std::min(fill, 0.5f), slice, uv);
                if (fill > 0.5f) PaintSector(piece, 0.5f, fill, slice, uv);
            } else {
                PaintShape(Shape(piece), slice, uv);
            }
        }
    }

    Rect FilledPart() const {
        const Vector2 size = rect.Size() * fill;
        switch (direction) {
            case FillDirection::Right: return {rect.x, rect.y, size.x, rect.height};
            case FillDirection::Left: return {rect.XMax() - size.x, rect.y, size.x, rect.height};
            case FillDirection::Up: return {rect.x, rect.y, rect.width, size.y};
            case FillDirection::Down: return {rect.x, rect.YMax() - size.y, rect.width, size.y};
            default: return rect;
        }
    }

    /// From and to are turns from the top, at most half a turn apart.
    void PaintSector(const Rect& piece, float from, float to, const Rect& slice, const Rect& uv) const {
        // The way the fill's edge moves at that angle: clockwise, it is right at the top and down
        // after a quarter turn. The cuts keep what lies past the start and short of the end.
        const auto onward = [&](float turns) {
            const float side = direction == FillDirection::Clockwise ? 1 : -1;
            return Vector2(side * std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi));
        };
        Shape shape(piece);
        shape.Cut(rect.Center(), onward(from));
        shape.Cut(rect.Center(), -onward(to));
        PaintShape(shape, slice, uv);
    }

    void PaintShape(const Shape& shape, const Rect& slice, const Rect& uv) const {
        std::array<Painter::Corner, Shape::MaxPoints> corners;
        size_t count = 0;
        for (const Vector2 point : shape.Points()) {
            // Measured on the slice, not the cut shape, so cutting never shifts the picture. A
            // piece with area lies inside its slice, so neither divisor is zero.
            const Vector2 fraction{(point.x - slice.x) / slice.width, (point.y - slice.y) / slice.height};
            corners[count++] = {point, uv.Min() + Scale(uv.Size(), fraction), color * Shade(point)};
        }
        painter.Polygon({corners.data(), count}, texture);
    }

    /// Gradients are written from the left, or from the top.
    Color Shade(Vector2 point) const {
        if (gradient.empty()) return Color::White();
        const float along = InverseLerp(rect.Min()[axis], rect.Max()[axis], point[axis]);
        // With three stops on the vertical axis, a point a quarter of the way up gives 0.75 * 2 =
        // 1.5, halfway between the second and third colours.
        const float stop = (axis == 0 ? along : 1 - along) * (gradient.size() - 1);
        const size_t index = stop;
        return Lerp(gradient[index], gradient[std::min(index + 1, gradient.size() - 1)], stop - index);
    }

    Painter& painter;
    Rect rect;
    Ref<Texture> texture;
    Color color;
    float fill;
    FillDirection direction;
    std::span<const Color> gradient;
    int axis;
};

/// One of the nine parts into which an inner rectangle divides an outer one.
Rect Slice(const Rect& outer, Vector2 low, Vector2 high, int column, int row) {
    // Rows count from the bottom. A rectangle 100 wide with borders of 10 and 20 has its lines at
    // 0, 10, 80 and 100.
    const Vector2 lines[] = {outer.Min(), outer.Min() + low, outer.Max() - high, outer.Max()};
    return Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
}

}  // namespace

bool Image::IsSolid() const {
    constexpr float Faint = 0.5f;  // a gradient's stop below this opacity lets what is behind show
    const bool isPlate = !_sprite || _border || _sprite->Border() != Edges{};
    return !_isHollow && isPlate && std::ranges::none_of(_gradient, [](Color stop) { return stop.a < Faint; });
}

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::_sprite)
        .Field("border", &Image::_border)
        .Field("borderScale", &Image::_borderScale)
        .Field("hollow", &Image::_isHollow)
        .Field("preserveAspect", &Image::_preserveAspect)
        .Field("fill", &Image::_fillAmount)
        .Field("fillDirection", &Image::_fillDirection)
        .Field("gradient", &Image::_gradient)
        .Field("gradientAxis", &Image::_gradientAxis);
}

void Image::Paint(Painter& painter, const Rect& box) {
    const Ref<Texture> texture = _sprite ? _sprite->GetTexture() : nullptr;
    const Rect area = texture ? _sprite->Area() : Rect{0, 0, 1, 1};
    const Vector2 texel = texture ? Vector2(1.0f / texture->Width(), 1.0f / texture->Height()) : Vector2::One();
    const Rect uv = Rect::FromMinMax(Scale(area.Min(), texel), Scale(area.Max(), texel));
    const Rect rect = _preserveAspect ? FitAspect(box, area.Size()) : box;
    if (rect.width <= 0 || rect.height <= 0 || _fillAmount <= 0) return;

    // The fill is clamped here as well as in SetFillAmount, since reflection writes the field
    // directly.
    const SlicePainter slices{painter,
                              rect,
                              texture,
                              _color,
                              Clamp01(_fillAmount),
                              _fillDirection,
                              _gradient,
                              static_cast<int>(_gradientAxis)};
    const Edges border = _border.value_or(_sprite ? _sprite->Border() : Edges{});
    if (border == Edges{}) return slices.Paint(rect, uv);

    // Borders that do not fit shrink together, so that round corners stay round.
    float scale = _borderScale;
    for (const int i : {0, 1}) {
        const float both = border.Low()[i] + border.High()[i];
        // Sides of 30 and 30 in a width of 40 give 40 / 60, so each takes 20 and the middle column
        // vanishes. The smaller scale serves both axes.
        if (both > 0) scale = std::min(scale, rect.Size()[i] / both);
    }
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (_isHollow && row == 1 && column == 1) continue;
            // Only the drawn border is scaled; the texture's is cut at its own pixels.
            slices.Paint(Slice(rect, border.Low() * scale, border.High() * scale, column, row),
                         Slice(uv, Scale(border.Low(), texel), Scale(border.High(), texel), column, row));
        }
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>()
        .Field("texture", &RawImage::_texture)
        .Field("uv", &RawImage::_uv)
        .Field("preserveAspect", &RawImage::_preserveAspect);
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
    if (!_texture) return;
    // Counts only the pixels that the uv rectangle covers. A flipped one has a negative size, for
    // which FitAspect returns the whole rectangle.
    const Vector2 shape(_texture->Width() * _uv.width, _texture->Height() * _uv.height);
    painter.Quad(_preserveAspect ? FitAspect(rect, shape) : rect, _uv, _color, _texture);
}

}  // namespace engine
