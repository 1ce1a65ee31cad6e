/// A rig that follows a bike or an object while a clip moves its camera around it.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace engine {
// Forward declarations are enough here because the members hold these types through Ref.
class AnimationClip;
class Camera;
class ClipPlayer;
}  // namespace engine
class ActorLogicVehicle;

class CinematicVehicleCam : public engine::Component {
public:
    static void Describe(engine::Type<CinematicVehicleCam>& type);

    // The default onComplete makes an empty std::function. Calling an empty one throws
    // std::bad_function_call, so it has to be tested before the call.
    void Play(engine::Ref<ActorLogicVehicle> actor, engine::Ref<engine::AnimationClip> clip,
              engine::Vector3 lookAtOffset, std::function<void()> onComplete = nullptr);
    void Play(engine::Ref<engine::SceneObject> target, engine::Ref<engine::AnimationClip> clip,
              engine::Vector3 lookAtOffset, std::function<void()> onComplete = nullptr);

private:
    void OnLateFrame() override;
    // Takes a starting point but no object to follow, so _actor or _target has to be set outside
    // it.
    void Begin(engine::Vector3 point, engine::Ref<engine::AnimationClip> clip, engine::Vector3 lookAtOffset,
               std::function<void()> onComplete);

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::ClipPlayer> _animation;
    engine::Vector3 _lookAtOffset;
    bool _doCheckForAnimComplete = false;
    engine::Ref<engine::SceneObject> _target;
    engine::Ref<ActorLogicVehicle> _actor;
    // May be empty, since both Play overloads let the caller leave the callback out.
    std::function<void()> _onAnimComplete;
};
