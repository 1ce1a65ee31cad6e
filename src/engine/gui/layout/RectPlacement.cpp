/*
 * Turns the short forms of edges and anchors in data into full values, and merges placements. The
 * Describe methods register ReadEdges and ReadAnchors, which spread two or four numbers over four
 * places by wrapping the index.
 */
#include "engine/gui/layout/RectPlacement.h"

#include "engine/reflection/DataReader.h"

namespace engine {
namespace {

std::vector<float> ReadNumbers(const DataNode& node) {
    std::vector<float> numbers;
    for (const DataNode& item : node.Items()) numbers.push_back(item.AsFloat());
    // The wrapped indexes below suit only these lengths; with three numbers the fourth place would
    // repeat the first.
    if (numbers.size() != 2 && numbers.size() != 4) node.Fail("expected two or four numbers");
    return numbers;
}

bool ReadEdges(Edges& edges, const DataNode& node, DataReader&) {
    if (node.IsObject()) return false;
    const std::vector<float> n = node.IsNumber() ? std::vector{node.AsFloat()} : ReadNumbers(node);
    // One number fills all four sides. [8, 4] gives left 8, bottom 4, right 8, top 4.
    edges = {n[0], n[1 % n.size()], n[2 % n.size()], n[3 % n.size()]};
    return true;
}

std::vector<float> ReadPreset(const DataNode& node) {
    // Presets have the same two lengths as written numbers: two for a point, four for a pair of
    // corners.
    static const std::map<std::string, std::vector<float>> presets = {
        {"top-left", {0, 1}},          {"top", {0.5f, 1}},           {"top-right", {1, 1}},
        {"left", {0, 0.5f}},           {"center", {0.5f, 0.5f}},     {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}},       {"bottom", {0.5f, 0}},        {"bottom-right", {1, 0}},
        {"stretch", {0, 0, 1, 1}},     {"top-edge", {0, 1, 1, 1}},   {"bottom-edge", {0, 0, 1, 0}},
        {"left-edge", {0, 0, 0, 1}},   {"right-edge", {1, 0, 1, 1}}, {"row", {0, 0.5f, 1, 0.5f}},
        {"column", {0.5f, 0, 0.5f, 1}}};
    const auto found = presets.find(node.AsString());
    if (found == presets.end()) node.Fail("unknown anchor preset \"" + node.AsString() + "\"");
    return found->second;
}

bool ReadAnchors(Anchors& anchors, const DataNode& node, DataReader&) {
    const std::vector<float> n = node.IsString() ? ReadPreset(node) : ReadNumbers(node);
    // Two numbers make both corners the same point, so nothing stretches.
    anchors = {{n[0], n[1]}, {n[2 % n.size()], n[3 % n.size()]}};
    // What is anchored to an edge lies inside that edge.
    for (const int axis : {0, 1}) {
        // Each axis is judged alone. For "top", x is 0.5 and keeps its pivot, while y is 1 at both
        // corners and moves the pivot to 1. An axis that stretches has differing corners and keeps
        // its pivot.
        const float at = anchors.min[axis];
        if (at == anchors.max[axis] && (at == 0 || at == 1)) anchors.pivot[axis] = at;
    }
    return true;
}

}  // namespace

void Edges::Describe(Type<Edges>& type) {
    type.Field("left", &Edges::left)
        .Field("bottom", &Edges::bottom)
        .Field("right", &Edges::right)
        .Field("top", &Edges::top)
        .Reader(&ReadEdges);
}

Rect Edges::Shrink(const Rect& rect) const {
    const Vector2 min = rect.Min() + Low();
    // Edges that overlap leave an empty rectangle at the low corner: a width of 10 from 0, with
    // left 8 and right 6, gives 8 to 8, not 8 to 4.
    return Rect::FromMinMax(min, Max(min, rect.Max() - High()));
}

void Anchors::Describe(Type<Anchors>& type) {
    type.Field("min", &Anchors::min).Field("max", &Anchors::max).Field("pivot", &Anchors::pivot).Reader(&ReadAnchors);
}

void RectPlacement::Describe(Type<RectPlacement>& type) {
    type.Field("anchor", &RectPlacement::anchor)
        .Field("pivot", &RectPlacement::pivot)
        .Field("offset", &RectPlacement::offset)
        .Field("size", &RectPlacement::size)
        .Field("margins", &RectPlacement::margins)
        .Field("scale", &RectPlacement::scale);
}

RectPlacement RectPlacement::With(const RectPlacement& changes) const {
    // Tests whether a field is set, not its value, so a stated 0 still wins. Fields are replaced
    // whole: a new anchor brings its own pivot with it.
    const auto pick = [&](auto member) { return changes.*member ? changes.*member : this->*member; };
    // The values follow the order of declaration in the struct, and a field left off the end would
    // come out empty.
    return {pick(&RectPlacement::anchor), pick(&RectPlacement::pivot),   pick(&RectPlacement::offset),
            pick(&RectPlacement::size),   pick(&RectPlacement::margins), pick(&RectPlacement::scale)};
}

}  // namespace engine
