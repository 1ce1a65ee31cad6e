/// Arranges a squad's members around its targets.
#pragma once

#include "ai/squads/SquadRecords.h"
#include "ai/tactics/Region.h"

class SquadBase;

namespace engine {
template <class T>
class Type;
}

/// Made by `CreateByName<TacticBase, Ref<SquadBase>>`.
class TacticBase : public engine::Object {
public:
    explicit TacticBase(engine::Ref<SquadBase> squad) : _squad(squad) {}

    /// Makes a new plan, and gives the members their orders.
    virtual void OnSquadMembersChanged(const SquadMembers& members, const SquadTargets& targets) = 0;
    /// Region::NONE for a member without a slot.
    virtual int GetRegionOfTargeter(int targeterActorId) const = 0;
    virtual void Update() {}

protected:
    engine::Ref<SquadBase> _squad;
};
