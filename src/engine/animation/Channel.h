/// One animated value, bound to the object or component that holds it.
#pragma once

#include <optional>

#include "engine/animation/Track.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"

namespace engine::animation {

/// A path from the root, "." for the root itself, or the name of any object below it.
Ref<SceneObject> FindAnimated(Ref<SceneObject> root, const std::string& path);

class Channel {
public:
    /// None when the object, the component, or a member that can be animated is missing.
    static std::optional<Channel> Bind(Ref<SceneObject> root, const Target& target);

    bool IsSame(const Channel& other) const;
    Ref<SceneObject> GetObject() const { return _object; }
    bool IsRotation() const { return _kind == Kind::Rotation; }
    Vector4 Read() const;
    void Write(Vector4 value) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Member };

    bool BindMember(const Target& target);
    Vector4 ReadWhole() const;

    Kind _kind = Kind::Member;
    int _axis = -1;
    Ref<SceneObject> _object;
    Ref<Component> _component;
    Value _holder;                            // the component
    const PropertyInfo* _property = nullptr;  // none for a field
    Value _value;                             // the field itself, or a box to hand to the property
};

}  // namespace engine::animation
