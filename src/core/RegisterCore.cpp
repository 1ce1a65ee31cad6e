#include "core/RegisterCore.h"

void RegisterCore(engine::Registry&) {}
