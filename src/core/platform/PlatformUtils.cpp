#include "core/platform/PlatformUtils.h"

#include <md5.h>

#include <algorithm>
#include <fstream>

#include "core/platform/AndroidHost.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace TavrinEngine::AndroidUtils {

namespace {

std::string ReadHardwareAddress() {
    std::ifstream file(AndroidHost::Current().HardwareAddressFile());
    std::string address;
    return std::getline(file, address) ? Replace(address, ":", "") : "00000000000000000000000000000000";
}

}  // namespace

bool IsPermissionGranted(const std::string& permission) {
    return AndroidHost::Current().CheckSelfPermission(permission) == AndroidHost::PermissionGranted;
}

void RequestPermissions(const std::vector<std::string>& permissions, int requestId) {
    if (permissions.empty()) return;
    Log::Info(std::string(LOG_TAG) +
              FormatText("Calling requestPermissions with {0} perms ({1}, ...), and request ID {2}", permissions.size(),
                         permissions[0], requestId));
    AndroidHost::Current().RequestPermissions(permissions, requestId);
}

bool AreNotificationsEnabled() { return AndroidHost::Current().AreNotificationsEnabled(); }

std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour) {
    const std::optional<std::string> deviceId = AndroidHost::Current().GetDeviceId();
    std::string id = deviceId.value_or("");
    // The Android id once stood in for an empty answer; now it stands in for a refusal.
    if (id.empty() && deviceId.has_value() == oldBehaviour) id = AndroidHost::Current().GetAndroidId();
    return GetMd5Hash(id.empty() ? ReadHardwareAddress() : id);
}

std::string GetMd5Hash(std::string_view text) {
    if (text.empty()) return {};
    char digest[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
}

}  // namespace TavrinEngine::AndroidUtils

std::unique_ptr<HttpRequest> Extensions::HttpPost(std::string url, const HttpFields& fields) {
    return HttpRequest::PostForm(std::move(url), fields);
}

bool Extensions::IsSceneInBuild(std::string_view sceneName) {
    const std::string ending = fmt::format("/{}", sceneName);
    return std::ranges::any_of(Scenes::BuiltIn(),
                               [&](const std::string& name) { return ("/" + name).ends_with(ending); });
}
