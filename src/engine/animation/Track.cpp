/*
 * Reads one animated value from a data node and samples it over time. The constructor finds the
 * target from the member's name, then reads either a constant or a list of keys, for which it also
 * works out slopes. Sampling finds the span around a time, eases across it and turns a rotation's
 * angles into a quaternion. Bad data throws while reading, so a finished track has at least one
 * key, and its times rise strictly.
 */
#include "engine/animation/Track.h"

#include <algorithm>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/reflection/DataReader.h"

namespace engine::animation {
namespace {

/// "position", "scale.y", "CanvasGroup.alpha" or "Image.color.a".
Target ReadTarget(const std::string& path, const DataNode& node) {
    Target target{path, "", node.Key()};
    std::string& name = target.member;
    if (name.size() > 2 && name[name.size() - 2] == '.') {
        // "Image.color.a" finds its letter at 7, and 7 % 4 gives axis 3; "scale.y" gives 1. The
        // suffix is then cut off the name.
        if (const size_t axis = std::string_view("xyzwrgba").find(name.back()); axis != std::string::npos) {
            target.axis = int(axis % 4);
            name.resize(name.size() - 2);
        }
    }
    // Splits at the first dot. Class and member are looked up here, so a misspelt name fails at
    // loading and not during play.
    if (const size_t dot = name.find('.'); dot != std::string::npos) {
        target.component = name.substr(0, dot);
        name.erase(0, dot + 1);
        const TypeInfo* type = FindClass(target.component);
        if (!type) node.Fail("there is no class " + target.component);
        if (!type->FindField(name) && !type->FindProperty(name)) node.Fail(target.component + " has no " + name);
        return target;
    }
    // An axis of -1, the whole vector, passes too. A rotation has no single axes, because it is
    // mixed as a quaternion.
    const bool isVector = (name == "position" || name == "scale") && target.axis < 3;
    const bool isWhole = (name == "rotation" || name == "active") && target.axis < 0;
    if (!isVector && !isWhole) node.Fail("\"" + node.Key() + "\" cannot be animated");
    return target;
}

bool IsFlag(const DataNode& node) { return node.GetKind() == DataNode::Kind::Bool; }

Vector4 ReadValue(const DataNode& node) {
    if (IsFlag(node)) return Vector4::One() * (node.AsBool() ? 1.f : 0.f);
    // A single number fills all four parts, so it is right for whichever axis the track moves.
    if (node.IsNumber()) return Vector4::One() * node.AsFloat();
    if (node.IsString()) {
        const auto color = DataReader().Read<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    const auto& parts = node.Items();
    if (parts.size() < 2 || parts.size() > 4) node.Fail("a value has two to four numbers");
    // Parts left out keep these values: [1, 0.5, 0] becomes (1, 0.5, 0, 1), an opaque colour.
    Vector4 value(0, 0, 0, 1);
    for (size_t i = 0; i < parts.size(); ++i) value[int(i)] = parts[i].AsFloat();
    return value;
}

/// Flat where the value turns round, so that it never overshoots a key.
float SmoothSlope(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

}  // namespace

Track::Track(const std::string& path, const DataNode& node, Ease defaultEase, bool loops)
    : _target(ReadTarget(path, node)), _isRotation(_target.IsRotation()) {
    // A list whose first item is itself a list holds keys; [1, 2, 3] is one constant vector.
    if (node.IsArray() && !node.Items().empty() && node.Items().front().IsArray()) {
        ReadKeys(node, defaultEase);
        SetSlopes(loops);
    } else {
        _keys.push_back({0, ReadValue(node), Ease::Step});
    }
    // Sample returns this for a single key, which saves converting a constant rotation each time.
    _first = Finish(_keys.front().value);
}

void Track::ReadKeys(const DataNode& node, Ease defaultEase) {
    for (const DataNode& entry : node.Items()) {
        const auto& parts = entry.Items();
        if (parts.size() < 2 || parts.size() > 3) entry.Fail("a key is [time, value] or [time, value, ease]");
        // A flag has nothing between its two values, so it steps unless the key names an ease.
        Key key{parts[0].AsFloat(), ReadValue(parts[1]), IsFlag(parts[1]) ? Ease::Step : defaultEase};
        if (parts.size() == 3) key.ease = DataReader().Read<Ease>(parts[2]);
        // Equal times are refused because SetSlopes and Interpolate divide by the time between
        // keys.
        if (key.time < 0 || (!_keys.empty() && key.time <= EndTime())) entry.Fail("the times of keys must rise from 0");
        _keys.push_back(key);
    }
}

void Track::SetSlopes(bool loops) {
    const size_t last = _keys.size() - 1;
    const auto rise = [&](size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    // When a loop starts and ends on the same value, its two ends count as one key, and each takes
    // its missing neighbour from the other end.
    const bool isClosed = loops && last > 0 && _keys.front().value == _keys.back().value;
    for (size_t i = 0; i <= last; ++i) {
        if (!isClosed && (i == 0 || i == last)) continue;
        const Vector4 before = rise(i == 0 ? last - 1 : i - 1), after = rise(i == last ? 0 : i);
        // Rises of 1 and 3 per second give a slope of 2 * 1 * 3 / 4 = 1.5, nearer the gentler one.
        for (int axis = 0; axis < 4; ++axis) _keys[i].slope[axis] = SmoothSlope(before[axis], after[axis]);
    }
}

Vector4 Track::Interpolate(float time) const {
    // Finds the first key after `time`, so at a key's exact time that key already holds. Before
    // the first key and after the last, the nearest value stays.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& key = *(next - 1);
    if (next == _keys.end()) return key.value;

    const float span = next->time - key.time, t = (time - key.time) / span;
    // The key at the start of a span decides its ease. Halfway, In has covered 0.25 of the way and
    // Out 0.75.
    switch (key.ease) {
        case Ease::Step: return key.value;
        case Ease::Linear: return LerpUnclamped(key.value, next->value, t);
        case Ease::In: return LerpUnclamped(key.value, next->value, t * t);
        case Ease::Out: return LerpUnclamped(key.value, next->value, t * (2 - t));
        case Ease::Smooth: break;
    }
    // A cubic Hermite curve. Slopes are per second, hence the factor `span`, and their part
    // vanishes at both keys. From 0 to 10 over 1 second with slopes 4 and 0, the middle is 5 + 2 *
    // 0.25 = 5.5.
    return LerpUnclamped(key.value, next->value, t * t * (3 - 2 * t)) +
           (key.slope * (1 - t) - next->slope * t) * (t * (1 - t) * span);
}

// Rotations are converted after interpolating, since angles can describe a full turn between two
// keys and quaternions cannot.
Vector4 Track::Finish(Vector4 value) const {
    if (!_isRotation) return value;
    const Quaternion rotation = Quaternion::Euler(value.XYZ());
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

}  // namespace engine::animation
