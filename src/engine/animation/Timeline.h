/// How the time that a clip has played maps onto the clip, and the events that it passes.
#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/reflection/Value.h"

namespace engine {
class SceneObject;
}

namespace engine::animation {

struct ClipEvent {
    float time = 0;
    std::string method;
    Value argument;
};

/// The end of a loop's pass shows its last frame, not its first.
float TimeInClip(const AnimationClip& clip, WrapMode wrap, float played);

/// Events wait here until the pose is written, because their receivers may change anything.
class EventQueue {
public:
    /// Those after `from`, up to and including `to`, once for each pass. A start from 0 includes the events at 0.
    void AddPassed(const AnimationClip& clip, WrapMode wrap, float from, float to);
    /// Calls the methods on the object's components, enabled or not.
    void Raise(Ref<SceneObject> object) const;

private:
    std::vector<std::pair<const AnimationClip*, const ClipEvent*>> _events;
};

}  // namespace engine::animation
