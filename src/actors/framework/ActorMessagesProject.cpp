/*
 * Adds typed references to the game's own Logic and Visual, cast from those the base finds.
 */
#include "actors/framework/ActorMessagesProject.h"

#include "actors/framework/ActorLogicProject.h"
#include "actors/framework/ActorVisualProject.h"

void ActorMessagesProject::OnWake() {
    ActorMessagesBase::OnWake();
    _actorLogicProj = _actorLogic.As<ActorLogicProject>();
    _actorVisProj = _actorVis.As<ActorVisualProject>();
}
