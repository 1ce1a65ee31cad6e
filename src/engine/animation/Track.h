/// The keys of one animated value.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/math/Vector.h"

namespace engine {
class DataNode;
}

namespace engine::animation {

/// How a value travels from one key to the next.
ENGINE_ENUM(Ease, Smooth, Linear, Step, In, Out);

/// What a track moves.
struct Target {
    std::string path;       // of the object, from the clip's root
    std::string component;  // empty for the object itself
    std::string member;
    int axis = -1;  // one part of a vector or colour, or all

    bool IsRotation() const { return component.empty() && member == "rotation"; }
};

class Track {
public:
    /// Reads one member of an object's entry in a clip. In a looping clip, equal ends join smoothly.
    Track(const std::string& path, const DataNode& node, Ease defaultEase, bool loops);

    const Target& GetTarget() const { return _target; }
    float EndTime() const { return _keys.back().time; }
    /// A rotation comes as a quaternion, and a flag as 0 or 1.
    Vector4 Sample(float time) const { return _keys.size() == 1 ? _first : Finish(Interpolate(time)); }

private:
    struct Key {
        float time;
        Vector4 value;
        Ease ease;
        Vector4 slope;
    };

    void ReadKeys(const DataNode& node, Ease defaultEase);
    void SetSlopes(bool loops);
    Vector4 Interpolate(float time) const;
    Vector4 Finish(Vector4 value) const;

    Target _target;
    bool _isRotation;
    std::vector<Key> _keys;
    Vector4 _first;
};

}  // namespace engine::animation
