/// The Messages components of vehicles, bikes and traffic.
#pragma once

#include "actors/framework/ActorMessagesProject.h"

// Adds only a log prefix to its base; the derived types let code tell the messages of bikes and
// traffic apart.
class ActorMessagesVehicle : public ActorMessagesProject {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorMessagesVehicle - ";
};

class ActorMessagesBike : public ActorMessagesVehicle {};

class ActorMessagesNpc : public ActorMessagesVehicle {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorMessagesNpc - ";
};
