#include "services/RegisterServices.h"

#include "services/app/RegisterAppServices.h"

void RegisterServices(engine::Registry& registry) { RegisterAppServices(registry); }
