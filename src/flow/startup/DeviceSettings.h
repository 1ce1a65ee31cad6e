/// Components that configure the device at start-up.
#pragma once

#include "core/startup/InitialisationObject.h"
#include "engine/base/Enum.h"

class SetTargetFrameRate : public InitialisationObject {
public:
    static void Describe(engine::Type<SetTargetFrameRate>& type);

    void startInitialising() override;

private:
    int _targetFps = 0;
    bool _disableForLoFi = false;
};

class SetScreenSleepTimeout : public engine::Component {
public:
    /// Any other value is a number of seconds.
    ENGINE_NESTED_ENUM(ESleepTimeout, NEVER_SLEEP = -1, SYSTEM_SETTING = -2);

    static void Describe(engine::Type<SetScreenSleepTimeout>& type);

private:
    void OnWake() override;

    ESleepTimeout _sleepTimeout = ESleepTimeout::SYSTEM_SETTING;
};
