#include "presentation/RegisterPresentation.h"

void RegisterPresentation(engine::Registry&) {}
