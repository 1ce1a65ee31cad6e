/// A spot along the road where the player's death may be staged.
#pragma once

#include "engine/scene/Component.h"

class DeathLocation : public engine::Component {
public:
    static constexpr float DIST_MAX = 200.0f;
    static constexpr float SCORE_MIN = 20.0f;

    static void Describe(engine::Type<DeathLocation>& type);

    float _pDistToPoint() const { return _dist; }
    /// Also scores the spot.
    void _pDistToPoint(float distance);

    /// Spots that share a location are equal.
    bool Equals(const engine::Object* other) const;
    int GetHashCode() const { return _location.Id(); }
    /// Negative when this is the better spot. Not a strict weak order, so not for std::sort.
    int CompareTo(const DeathLocation& other) const;
    int CompareTo(const engine::Object* other) const;
    bool operator==(const DeathLocation& other) const { return Equals(&other); }
    auto operator<=>(const DeathLocation& other) const { return CompareTo(other) <=> 0; }

    int _animIndex = 0;
    float _priority = 1;
    engine::Ref<engine::SceneObject> _location;  // its own object, when not set

private:
    void OnWake() override;

    float _dist = 0;
    float _score = 0;
};
