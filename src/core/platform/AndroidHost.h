/// What the game asks of Android, with the answers that a desktop gives.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace TavrinEngine {

/// A build for Android overrides these with calls on the current activity.
class AndroidHost {
public:
    static constexpr int PermissionGranted = 0;

    static AndroidHost& Current();
    static void Install(std::unique_ptr<AndroidHost> host);

    virtual ~AndroidHost() = default;

    /// A desktop withholds nothing, so it has nothing to ask the player.
    virtual int CheckSelfPermission(const std::string& /*permission*/) { return PermissionGranted; }
    virtual void RequestPermissions(const std::vector<std::string>& /*permissions*/, int /*requestId*/) {}
    virtual bool AreNotificationsEnabled() { return false; }
    /// The telephony service's id; none when it refuses, as it does without a telephone.
    virtual std::optional<std::string> GetDeviceId() { return std::nullopt; }
    /// The secure setting ANDROID_ID.
    virtual std::string GetAndroidId();
    virtual std::filesystem::path HardwareAddressFile() { return "/sys/class/net/wlan0/address"; }
};

}  // namespace TavrinEngine
