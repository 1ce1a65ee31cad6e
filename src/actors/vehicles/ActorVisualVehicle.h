/// The Visual of a vehicle.
#pragma once

#include "actors/framework/ActorVisualProject.h"

class ActorVisualVehicle : public ActorVisualProject {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorVisualVehicle - ";
};
