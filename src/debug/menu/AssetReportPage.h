/// The debug page that shows, saves and compares asset reports.
#pragma once

#include "debug/pages/TavrinDebugMenu.h"

std::shared_ptr<TavrinDebugMenu> CreateAssetReportPage();
