#include "debug/RegisterDebug.h"

void RegisterDebug(engine::Registry&) {}
