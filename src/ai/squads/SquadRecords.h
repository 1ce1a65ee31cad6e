/// What a squad keeps about each member and each target.
#pragma once

#include <vector>

#include "actors/framework/ActorFwd.h"
#include "engine/base/Ref.h"

struct SquadMember {
    bool _pHasTarget() const { return _idActorTarget != -1; }

    /// Set when a member that scores this member's target far higher should take its place.
    bool _waitingToKick = false;
    bool _isAttacking = false;
    int _idActorMember = -1;
    int _idActorTarget = -1;
    float _targetScore = 0;
    float _targetingStartTime = -1;
    engine::Ref<ActorLogicBase> _memberActor;
};

struct SquadTarget {
    void IncrementNumTargeters() { ++_numTargeters; }
    void DecrementNumTargeters() {
        if (_numTargeters > 0) --_numTargeters;
    }

    int _idActor = -1;
    int _numTargeters = 0;
    engine::Ref<ActorLogicBase> _targetActor;
};

// In the order of joining, which decides ties and slots.
using SquadMembers = std::vector<SquadMember>;
using SquadTargets = std::vector<SquadTarget>;
