/// A brain's snapshot of its target.
#pragma once

#include "actors/framework/ActorFwd.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

struct TargetInfo {
    void Reset() { *this = {}; }

    bool _fullyOnScreen = false;
    bool _dummyTarget = false;
    engine::Ref<ActorLogicBase> _actorTarget;
    float _speed = 0;
    float _distToTarget = 0;  // from the owner's look origin to _positionTarget
    engine::Vector3 _positionFloor;
    engine::Vector3 _positionTarget;
    engine::Vector3 _forward;
    engine::Vector3 _moveDir;
    engine::Vector3 _dirToTarget;
    engine::Vector3 _dirToTargetFlat;
};
