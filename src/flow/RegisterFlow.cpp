#include "flow/RegisterFlow.h"

void RegisterFlow(engine::Registry&) {}
