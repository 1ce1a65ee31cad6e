/// What a brain knows of one hostile actor.
#pragma once

#include <compare>

#include "engine/base/Object.h"
#include "engine/math/Vector.h"

namespace KnowledgeSystem {
enum class SENSE { TOUCH, VISION, HEARING, INVALID };
}

/// Names kept for senses that have no state of their own yet.
class SenseTouchBase {};
class SenseVisionBase {};

/// Records are the same when their ids are, and sort with the greatest threat first.
class Knowledge : public engine::Object {
public:
    Knowledge(int idKnowledge, int idActorOwner) : _idKnowledge(idKnowledge), _idActorOwner(idActorOwner) {}

    void Reset() { *this = Knowledge(_idKnowledge, _idActorOwner); }

    int CompareTo(const Knowledge& other) const;
    int CompareTo(const engine::Object& other) const;
    bool Equals(const engine::Object& other) const;
    int GetHashCode() const { return _idKnowledge; }
    bool operator==(const Knowledge& other) const { return _idKnowledge == other._idKnowledge; }
    std::strong_ordering operator<=>(const Knowledge& other) const { return CompareTo(other) <=> 0; }

    int _idKnowledge;
    int _idActorOwner;
    int _idActorTarget = -1;
    int _projectData = -1;  // a bike's formation region
    bool _hasUpdated = false;
    bool _isDummyTarget = false;
    bool _isPlayer = false;
    float _age = 0;  // seconds since a scan last found the actor
    float _threatValue = 0;
    float _distanceSqrd = engine::Infinity;
    float _lifeTime = -1;  // seconds; -1 is for ever
    KnowledgeSystem::SENSE _senseType = KnowledgeSystem::SENSE::INVALID;
    // Zero until the first refresh.
    engine::Vector3 _position;
    engine::Vector3 _direction;
};
