/// Tilt steering, and its saved setting.
#pragma once

#include "engine/base/Event.h"

class GyroSteering {
public:
    static constexpr const char* KEY_SAVE_GYRO = "gsge";

    /// Applies the saved setting. Warns on a device without a gyroscope.
    static void Init(int updateFrequency);
    static void ToggleGyro(bool state);
    /// Degrees, positive to the right; 0 while the gyroscope is off.
    static float SteerAngle();
    static engine::Event<>& _pOnGyroUpdated();
};
