#include "actors/RegisterActors.h"

void RegisterActors(engine::Registry&) {}
