/// The Visual of a traffic vehicle or an obstacle.
#pragma once

#include "actors/vehicles/ActorVisualVehicle.h"

class ActorDataNpc;
class ActorLogicNpc;
class ActorMessagesNpc;

class ActorVisualNpc : public ActorVisualVehicle {
public:
    engine::Ref<ActorDataNpc> _pActorData() const;
    engine::Ref<ActorLogicNpc> _pActorLogic() const;
    engine::Ref<ActorMessagesNpc> _pActorMsgs() const;
};
