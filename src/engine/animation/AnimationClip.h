/// Keyed motion for the objects below one root, with events; see docs/animation.md.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Enum.h"

namespace engine {

class DataNode;
class DataReader;

namespace animation {
struct ClipEvent;
class Track;
}  // namespace animation

/// What happens at the end: Once stops, ClampForever goes on holding the last pose.
ENGINE_ENUM(WrapMode, Once, Loop, PingPong, ClampForever);

class AnimationClip : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);

    AnimationClip();
    ~AnimationClip() override;

    /// Seconds.
    float Length() const { return _length; }
    WrapMode Wrap() const { return _wrap; }
    const std::vector<animation::Track>& Tracks() const { return _tracks; }
    /// In order of time.
    const std::vector<animation::ClipEvent>& Events() const { return _events; }

private:
    void Read(const DataNode& node, DataReader& reader);

    float _length = 0;
    WrapMode _wrap = WrapMode::Once;
    std::vector<animation::Track> _tracks;
    std::vector<animation::ClipEvent> _events;
};

}  // namespace engine
