/// Turns a kind of feedback into a vibration, unless the player has switched that off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Enum.h"

ENGINE_ENUM(eHapticType, SELECTION, SUCCESS, WARNING, FAILURE, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT);

/// The engine's vibrator stands for Android's, and has its two levels of interface.
class HapticManager {
public:
    static constexpr const char* LOG_TAG = "[HapticManager] ";
    static constexpr bool IS_DEFAULT_ON = true;

    /// Never fails: a vibration that cannot be played is dropped.
    static void DoHaptic(eHapticType type);
    static void DoVibrate();
    static bool IsActive();
    static void SetIsActive(bool isActive);
    static void ToggleVibrate() { SetIsActive(!IsActive()); }
    static bool IsAndroid() { return true; }
    static bool IsiOS() { return false; }
    static bool IsHapticsSupported() { return false; }

    // Amplitudes are dropped up to API level 25. These throw when the level cannot be read.
    static void AndroidVibrate(int64_t milliseconds);
    static void AndroidVibrate(int64_t milliseconds, int amplitude);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
    static void AndroidVibrate(const std::vector<int64_t>& pattern, int repeat);
    static void AndroidCancelVibrations();
    static int AndroidSDKVersion();

    // The other mobile platform's calls, which do nothing in this build.
    static void InstantiateFeedbackGenerators() {}
    static void ReleaseFeedbackGenerators() {}
    static void SelectionHaptic() {}
    static void SuccessHaptic() {}
    static void WarningHaptic() {}
    static void FailureHaptic() {}
    static void LightImpactHaptic() {}
    static void MediumImpactHaptic() {}
    static void HeavyImpactHaptic() {}
    static void iOSInitializeHaptics() {}
    static void iOSReleaseHaptics() {}
    static void iOSTriggerHaptics(eHapticType) {}
    static std::optional<std::string> iOSSDKVersion() { return std::nullopt; }
};
