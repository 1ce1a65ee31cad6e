/// The Messages component of the game's actors.
#pragma once

#include "actors/framework/ActorMessagesBase.h"

class ActorLogicProject;
class ActorVisualProject;

class ActorMessagesProject : public ActorMessagesBase {
protected:
    void OnWake() override;

    engine::Ref<ActorLogicProject> _actorLogicProj;
    engine::Ref<ActorVisualProject> _actorVisProj;
};
