/*
 * Binds a clip's target to a part of the transform, to an active or enabled flag, or to a
 * reflected member, and then reads and writes it as a Vector4. Bind does the lookups once; Read
 * and Write only switch on the kind it found. With an axis, Read spreads that one part over all
 * four, and Write takes the new part from x and keeps the others.
 */
#include "engine/animation/Channel.h"

#include <cstring>

#include "engine/math/Color.h"
#include "engine/reflection/Type.h"

namespace engine::animation {
namespace {

/// Floats, vectors and colours are all plain rows of floats.
bool IsFloats(const Value& value) {
    return value.TryGet<float>() || value.TryGet<Vector2>() || value.TryGet<Vector3>() || value.TryGet<Vector4>() ||
           value.TryGet<Color>();
}

bool IsWhole(const Value& value) { return value.TryGet<bool>() || value.TryGet<int>(); }

// A bool or an int fills all four parts, while floats fill from the front with zeroes behind: a
// Vector2 of (3, 4) becomes (3, 4, 0, 0). The copy fits because BindMember lets through no type
// longer than four floats.
Vector4 Unpack(const Value& value) {
    if (IsWhole(value)) return Vector4::One() * float(value.AsInteger());
    float parts[4] = {};
    std::memcpy(parts, value.Data(), value.GetType()->size);
    return {parts[0], parts[1], parts[2], parts[3]};
}

void Pack(Vector4 from, const Value& value) {
    // A blended value may lie between whole numbers, so it is rounded and not cut off: 1.6 is
    // stored as 2.
    if (IsWhole(value)) return value.SetInteger(ToInt<int>(std::round(from.x)));
    // Copies just the size of the type. For a field this writes into the component itself, so a
    // longer copy would run over its neighbours.
    std::memcpy(value.Data(), &from, value.GetType()->size);
}

}  // namespace

Ref<SceneObject> FindAnimated(Ref<SceneObject> root, const std::string& path) {
    if (path.empty() || path == ".") return root;
    // A path that fits wins over an object of that name found deeper down.
    const Ref<SceneObject> child = root->FindChild(path);
    return child ? child : root->FindDescendant(path);
}

std::optional<Channel> Channel::Bind(Ref<SceneObject> root, const Target& target) {
    Channel channel;
    channel._object = FindAnimated(root, target.path);
    channel._axis = target.axis;
    if (!channel._object) return std::nullopt;
    if (!target.component.empty()) return channel.BindMember(target) ? std::optional(channel) : std::nullopt;
    // Without a component the target is the object itself, and a member other than these three
    // counts as its active flag.
    channel._kind = target.member == "position"   ? Kind::Position
                    : target.member == "rotation" ? Kind::Rotation
                    : target.member == "scale"    ? Kind::Scale
                                                  : Kind::Active;
    return channel;
}

// On false the channel is left half filled, and Bind drops it.
bool Channel::BindMember(const Target& target) {
    const TypeInfo& type = *FindClass(target.component);
    for (Component* component : _object->RawComponents()) {
        // The first component that fits is kept, even if more of its class follow.
        if (!_component && component->Class() && component->Class()->DerivesFrom(type)) _component = component;
    }
    if (!_component) return false;
    if (target.member == "enabled") {
        _kind = Kind::Enabled;
        return true;
    }

    // A setter is preferred, since it lets the component react.
    _holder = Value::OfObject(_component);
    if (const PropertyInfo* property = type.FindProperty(target.member); property && property->set) {
        _property = property;
        _value = Value::Create(*property->type);
    } else if (const FieldInfo* field = type.FindField(target.member)) {
        _value = _holder.Field(*field);
    }
    // If neither a settable property nor a field was found, _value is still empty and is turned
    // down here, as is a type that cannot be animated.
    return IsFloats(_value) || IsWhole(_value);
}

// Two channels on one field share the address of its data. For a property each channel has a box
// of its own, so there the property is compared and the address left out.
bool Channel::IsSame(const Channel& other) const {
    return _object.Id() == other._object.Id() && _component.Id() == other._component.Id() && _kind == other._kind &&
           _axis == other._axis && _property == other._property && (_property || _value.Data() == other._value.Data());
}

Vector4 Channel::ReadWhole() const {
    switch (_kind) {
        case Kind::Position: return Vector4(_object->LocalPosition());
        case Kind::Scale: return Vector4(_object->LocalScale());
        case Kind::Active: return Vector4::One() * float(_object->IsActive());
        case Kind::Enabled: return Vector4::One() * float(_component->IsEnabled());
        case Kind::Member: return Unpack(_property ? _holder.Get(*_property) : _value);
        case Kind::Rotation: break;
    }
    // An axis on a rotation therefore picks a part of the quaternion, not an angle.
    const Quaternion rotation = _object->LocalRotation();
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Vector4 Channel::Read() const { return _axis < 0 ? ReadWhole() : Vector4::One() * ReadWhole()[_axis]; }

void Channel::Write(Vector4 value) const {
    // An id without a live component means that it was destroyed after binding. A channel that
    // never had a component has id 0 and goes on.
    if (!_object || (_component.Id() != 0 && !_component)) return;
    if (_axis >= 0) {
        const float part = value.x;
        // The other parts are taken as they are now: writing 9 to axis 1 of a position (1, 2, 3)
        // gives (1, 9, 3).
        value = ReadWhole();
        value[_axis] = part;
    }
    switch (_kind) {
        case Kind::Position: return _object->SetLocalPosition(value.XYZ());
        case Kind::Rotation: return _object->SetLocalRotation({value.x, value.y, value.z, value.w});
        case Kind::Scale: return _object->SetLocalScale(value.XYZ());
        case Kind::Active: return _object->SetActive(value.x >= 0.5f);
        case Kind::Enabled: return _component->SetEnabled(value.x >= 0.5f);
        case Kind::Member: break;
    }
    Pack(value, _value);
    // A field was already written by Pack, but a property has so far only had its box filled and
    // needs the setter called.
    if (_property) _holder.Set(*_property, _value);
}

}  // namespace engine::animation
