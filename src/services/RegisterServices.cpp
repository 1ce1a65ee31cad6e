#include "services/RegisterServices.h"

void RegisterServices(engine::Registry&) {}
