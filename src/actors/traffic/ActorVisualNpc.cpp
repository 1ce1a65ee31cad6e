/*
 * Narrows the base's references to data, logic and messages to their traffic types, so that users
 * of this class need no casts.
 */
#include "actors/traffic/ActorVisualNpc.h"

#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "actors/vehicles/ActorMessagesVehicle.h"

using namespace engine;

Ref<ActorDataNpc> ActorVisualNpc::_pActorData() const { return _actorData.As<ActorDataNpc>(); }
Ref<ActorLogicNpc> ActorVisualNpc::_pActorLogic() const { return _actorLogic.As<ActorLogicNpc>(); }
Ref<ActorMessagesNpc> ActorVisualNpc::_pActorMsgs() const { return _actorMsgs.As<ActorMessagesNpc>(); }
