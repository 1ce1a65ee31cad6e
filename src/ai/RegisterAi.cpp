#include "ai/RegisterAi.h"

void RegisterAi(engine::Registry&) {}
