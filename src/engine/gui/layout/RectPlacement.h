/// The short form in which data places a rectangle in its parent.
#pragma once

#include <optional>

#include "engine/math/Geometry.h"

namespace engine {

template <class T>
class Type;

/// Four distances from the edges, inwards. Written as one number, [horizontal, vertical] or [left, bottom, right, top].
struct Edges {
    static void Describe(Type<Edges>& type);

    Vector2 Low() const { return {left, bottom}; }
    Vector2 High() const { return {right, top}; }
    /// Never smaller than nothing.
    Rect Shrink(const Rect& rect) const;
    bool operator==(const Edges&) const = default;

    float left = 0, bottom = 0, right = 0, top = 0;
};

/// Two corners in the parent's unit square. Written as a preset's name, [x, y] or [minX, minY, maxX, maxY].
struct Anchors {
    static void Describe(Type<Anchors>& type);

    Vector2 min{0, 0};
    Vector2 max{1, 1};
    /// The pivot that suits them.
    Vector2 pivot{0.5f, 0.5f};
};

/// What is left out has a default that suits the rest; see docs/interface.md.
struct RectPlacement {
    static void Describe(Type<RectPlacement>& type);

    /// This placement with whatever the other one states laid over it.
    RectPlacement With(const RectPlacement& changes) const;

    std::optional<Anchors> anchor;
    std::optional<Vector2> pivot;
    std::optional<Vector2> offset;
    std::optional<Vector2> size;   // along axes that do not stretch
    std::optional<Edges> margins;  // along axes that stretch
    std::optional<float> scale;
};

}  // namespace engine
