/// The debug pages that state facts: the version, the build and the device.
#pragma once

#include "debug/menu/TavrinDebugMenu_TwoInfoColumns.h"
#include "presentation/fidelity/DeviceAnalyser.h"

class TavrinDebugMenu_MainMenu : public TavrinDebugMenu {
public:
    explicit TavrinDebugMenu_MainMenu(std::string menuName);
};

class TavrinDebugMenu_BuildInfo : public TavrinDebugMenu {
public:
    explicit TavrinDebugMenu_BuildInfo(std::string menuName);
};

class TavrinDebugMenu_SystemInfo : public TavrinDebugMenu_TwoInfoColumns {
public:
    explicit TavrinDebugMenu_SystemInfo(std::string menuName);

private:
    std::string GetScoresText();

    std::optional<DeviceAnalyser> analyser;  // rates the device once
};
