#include "ui/RegisterUi.h"

void RegisterUi(engine::Registry&) {}
