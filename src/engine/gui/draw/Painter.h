/// Gathers the polygons of widgets into as few batches as their order allows.
#pragma once

#include <functional>

#include "engine/render/DrawList.h"

namespace engine {

class Painter {
public:
    /// Applies to the polygons that follow.
    struct State {
        Matrix4 transform;  // to the batches' space
        Color tint = Color::White();
        std::optional<SoftClip> clip;
        Ref<Material> material;
    };

    struct Corner {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    /// Forgets the polygons and the state, and keeps the memory.
    void Clear();
    State& Current() { return _state; }

    /// It must be convex. Without a texture it is plain.
    void Polygon(std::span<const Corner> corners, Ref<Texture> texture);
    void Quad(const Rect& rect, const Rect& uv, Color color, Ref<Texture> texture);

    /// In drawing order.
    void ForEachBatch(const std::function<void(Batch&)>& take) const;

private:
    struct Group {
        Ref<Texture> texture;
        Ref<Material> material;
        std::optional<SoftClip> clip;
        Rect bounds;
        std::vector<BatchVertex> vertices;
        std::vector<uint32_t> indices;
    };

    Group& GroupFor(Ref<Texture> texture, const Rect& bounds);

    State _state;
    std::vector<Group> _groups;
    size_t _groupCount = 0;
    std::vector<BatchVertex> _polygon;
};

}  // namespace engine
