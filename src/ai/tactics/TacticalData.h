/// One member's place in a formation.
#pragma once

#include <compare>

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

class ActorLogicBike;

/// Records are the same when their actors are, and sort with the farthest first.
class TacticalData : public engine::Object {
public:
    void Reset();

    int CompareTo(const TacticalData& other) const;
    int CompareTo(const engine::Object& other) const;
    int GetHashCode() const { return _idActor; }
    bool operator==(const TacticalData& other) const { return _idActor == other._idActor; }
    std::strong_ordering operator<=>(const TacticalData& other) const { return CompareTo(other) <=> 0; }

    int _idActor = -1;
    int _region = 0;
    bool _onTargetLeft = false;
    float _distToTargetSqrd = 0;
    engine::Vector3 _offset;
    engine::Vector3 _offsetFallback;  // for when the slot is off the road
    engine::Ref<ActorLogicBike> _actor;
};
