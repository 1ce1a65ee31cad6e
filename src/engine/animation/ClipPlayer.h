/// Plays clips by name on its object and the objects below it.
#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace engine {

namespace animation {
class Rig;
}

/// How far one clip of a ClipPlayer has got. Setting the time raises no events.
class ClipState : public Object {
public:
    ClipState(Ref<AnimationClip> clip, std::string name);

    const std::string& Name() const { return _name; }
    Ref<AnimationClip> Clip() const { return _clip; }
    float Length() const { return _clip->Length(); }
    /// 0 at the first frame and 1 at the last.
    void SetNormalizedTime(float normalizedTime) { time = normalizedTime * Length(); }

    float time = 0;  // seconds
    float speed = 1;
    float weight = 0;
    int layer = 0;  // clips on different layers play together, the higher over the lower
    bool enabled = false;
    WrapMode wrapMode = WrapMode::Once;

private:
    Ref<AnimationClip> _clip;
    std::string _name;
};

/// Wherever a name is asked for, an empty one means the default clip. Deactivating the object stops every clip.
class ClipPlayer : public Component {
public:
    static void Describe(Type<ClipPlayer>& type);

    ClipPlayer();
    ~ClipPlayer() override;

    Ref<AnimationClip> DefaultClip() const;
    /// Replaces a clip of the same name. Without a name the clip goes by its own.
    void AddClip(Ref<AnimationClip> clip, std::string_view name = {});
    /// None when there is no such clip.
    Ref<ClipState> State(std::string_view name = {});

    /// Plays on from the clip's present time, and stops the others of its layer. False when there is no such clip.
    bool Play(std::string_view name = {});
    /// Stopping rewinds, and leaves the objects posed as they are.
    void Stop(std::string_view name);
    void StopAll();
    void Rewind(std::string_view name = {});
    bool IsPlaying(std::string_view name);
    bool IsAnyPlaying() const;
    /// Poses the objects now, even inactive ones, and raises no events.
    void Sample();

    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance();
    void MakeStates();

    Ref<AnimationClip> _clip;  // the default; else the first of the list
    std::vector<Ref<AnimationClip>> _clips;
    bool _playOnEnable = false;
    bool _unscaledTime = false;
    std::vector<std::unique_ptr<ClipState>> _states;
    std::unique_ptr<animation::Rig> _rig;
};

}  // namespace engine
