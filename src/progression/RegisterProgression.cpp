#include "progression/RegisterProgression.h"

void RegisterProgression(engine::Registry&) {}
