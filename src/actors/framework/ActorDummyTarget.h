/// A placeholder kind of target, of which this game has none.
#pragma once

#include "actors/framework/ActorLogicBase.h"

class ActorDummyTarget : public ActorLogicBase {
public:
    static bool FindActorDummyTarget(int /*idActor*/, engine::Ref<ActorDummyTarget>& /*target*/) { return false; }
    static bool DoesActorIdBelongToDummyTarget(int /*idActor*/) { return false; }

    float _pEffectiveRange() const { return 0; }
    float _pPriorityScore() const { return 0; }
};
