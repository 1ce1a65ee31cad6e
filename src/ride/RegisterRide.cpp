#include "ride/RegisterRide.h"

void RegisterRide(engine::Registry&) {}
