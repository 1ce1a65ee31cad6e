/*
 * Ranks candidate spots by a score made from distance and priority, which has to be set through
 * _pDistToPoint before two spots are compared.
 */
#include "ride/death/DeathLocation.h"

#include "core/defines/GlobalDefines.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void DeathLocation::Describe(Type<DeathLocation>& type) {
    type.Field("_animIndex", &DeathLocation::_animIndex)
        .Field("_priority", &DeathLocation::_priority)
        .Field("_location", &DeathLocation::_location);
}

void DeathLocation::OnWake() {
    // The box cast in ControllerDeath looks at this layer alone, so a spot outside it would not be
    // found.
    Owner()->SetLayer(GameDefines::GlobalDefines::LAYER_DEATHOBJECT);
    if (!_location) _location = Owner();
}

void DeathLocation::_pDistToPoint(float distance) {
    _dist = distance;
    // At priority 1, a distance of 50 scores 150, and 190 is raised from 10 to 20. Priority 2 at
    // 120 scores 160 and beats the nearer spot.
    _score = std::max(DIST_MAX - distance, SCORE_MIN) * _priority;
}

bool DeathLocation::Equals(const Object* other) const {
    const auto* spot = dynamic_cast<const DeathLocation*>(other);
    return spot && (spot == this || spot->_location == _location);
}

int DeathLocation::CompareTo(const DeathLocation& other) const {
    if (Equals(&other)) return 0;
    if (_score != other._score) return _score > other._score ? -1 : 1;
    if (_dist != other._dist) return _dist < other._dist ? -1 : 1;
    return GetHashCode() <= other.GetHashCode() ? -1 : 1;
}

int DeathLocation::CompareTo(const Object* other) const {
    if (const auto* spot = dynamic_cast<const DeathLocation*>(other)) return CompareTo(*spot);
    Log::Error("DeathLocation - can only be compared with another DeathLocation", Owner());
    return -1;
}
