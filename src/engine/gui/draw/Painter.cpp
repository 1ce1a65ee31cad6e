/*
 * Turns polygons into triangles, gathered into few groups without changing what covers what.
 * Polygon places and tints the corners by the current state, drops what cannot be seen, and
 * appends the rest to the group that GroupFor picks or opens. ForEachBatch hands the groups out in
 * the order they were opened. Clear resets the state and the count but leaves the groups in place,
 * so that the next picture reuses their buffers.
 */
#include "engine/gui/draw/Painter.h"

namespace engine {
namespace {

constexpr size_t MaxGroupsPassed = 24;

bool IsSameClip(const std::optional<SoftClip>& a, const std::optional<SoftClip>& b) {
    return a && b ? a->rect == b->rect && a->softness == b->softness : !a && !b;
}

}  // namespace

void Painter::Clear() {
    _state = {};
    _groupCount = 0;
}

void Painter::Polygon(std::span<const Corner> corners, Ref<Texture> texture) {
    _polygon.clear();
    Vector2 min{Infinity, Infinity}, max = -min;
    bool isVisible = false;
    for (const Corner& corner : corners) {
        const BatchVertex vertex{_state.transform.MultiplyPoint3x4(Vector3(corner.position)), corner.uv,
                                 corner.color * _state.tint};
        min = Min(min, vertex.position.XY());
        max = Max(max, vertex.position.XY());
        isVisible |= vertex.color.a > 0;
        _polygon.push_back(vertex);
    }
    const Rect bounds = Rect::FromMinMax(min, max);
    // Tested before GroupFor, so that a dropped polygon neither opens a group nor widens one. A
    // single corner with some alpha is enough to keep it.
    if (corners.size() < 3 || !isVisible || (_state.clip && !_state.clip->rect.Overlaps(bounds))) return;

    Group& group = GroupFor(texture, bounds);
    const uint32_t first = group.vertices.size();
    group.vertices.insert(group.vertices.end(), _polygon.begin(), _polygon.end());
    // A fan around the first corner: five corners give (0,1,2), (0,2,3) and (0,3,4), moved up by
    // the vertices already in the group.
    for (uint32_t i = 2; i < _polygon.size(); ++i) {
        group.indices.insert(group.indices.end(), {first, first + i - 1, first + i});
    }
}

void Painter::Quad(const Rect& rect, const Rect& uv, Color color, Ref<Texture> texture) {
    const Corner corners[] = {{rect.Min(), uv.Min(), color},
                              {{rect.x, rect.YMax()}, {uv.x, uv.YMax()}, color},
                              {rect.Max(), uv.Max(), color},
                              {{rect.XMax(), rect.y}, {uv.XMax(), uv.y}, color}};
    Polygon(corners, texture);
}

Painter::Group& Painter::GroupFor(Ref<Texture> texture, const Rect& bounds) {
    // A polygon may join an earlier group as long as nothing drawn since lies under it.
    for (size_t passed = 0; passed < std::min(_groupCount, MaxGroupsPassed); ++passed) {
        Group& group = _groups[_groupCount - 1 - passed];
        // Tried before the overlap, since what is appended to a group still draws over what that
        // group holds.
        if (group.texture == texture && group.material == _state.material && IsSameClip(group.clip, _state.clip)) {
            group.bounds =
                Rect::FromMinMax(Min(group.bounds.Min(), bounds.Min()), Max(group.bounds.Max(), bounds.Max()));
            return group;
        }
        // The bounds enclose the whole group, so a polygon in a gap between its members stops here
        // too; that costs a batch, not the order.
        if (group.bounds.Overlaps(bounds)) break;
    }

    if (_groupCount == _groups.size()) _groups.emplace_back();
    Group& group = _groups[_groupCount++];
    group.texture = texture;
    group.material = _state.material;
    group.clip = _state.clip;
    group.bounds = bounds;
    group.vertices.clear();
    group.indices.clear();
    return group;
}

void Painter::ForEachBatch(const std::function<void(Batch&)>& take) const {
    for (const Group& group : std::span(_groups).first(_groupCount)) {
        Batch batch{.vertices = group.vertices,
                    .indices = group.indices,
                    .material = group.material,
                    .texture = group.texture,
                    .clip = group.clip};
        take(batch);
    }
}

}  // namespace engine
