/// The game's layer of brains: it never turns its actor, and lets the tutorial hold attacks back.
#pragma once

#include "ai/brains/BrainActorBase.h"

class ActorLogicProject;

class BrainProject : public BrainActorBase {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "BrainProject - ";

    static void Describe(engine::Type<BrainProject>& type);

    BrainProject(engine::Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp);

    engine::Ref<ActorLogicProject> _pOwnerProject() const;

    void RequestAttack(int attackId) override;

protected:
    void UpdateDefaultLookDirection() override {}
};
