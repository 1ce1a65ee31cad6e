#include "savedata/RegisterSaveData.h"

void RegisterSaveData(engine::Registry&) {}
