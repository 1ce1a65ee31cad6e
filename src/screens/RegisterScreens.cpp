#include "screens/RegisterScreens.h"

void RegisterScreens(engine::Registry&) {}
