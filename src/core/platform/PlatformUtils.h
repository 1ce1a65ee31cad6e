/// Permissions, device identity, form posts and the scene list.
#pragma once

#include "engine/net/HttpRequest.h"

namespace TavrinEngine::AndroidUtils {

inline constexpr std::string_view LOG_TAG = "[AndroidUtils] ";

bool IsPermissionGranted(const std::string& permission);
/// The answer goes to the activity. An empty list asks nothing.
void RequestPermissions(const std::vector<std::string>& permissions, int requestId);
bool AreNotificationsEnabled();
/// The digest of the telephone's id, else of the Android id or the wireless address; the flag chooses between those.
std::string GetDeviceUniqueIdentifier_ReadPhoneState(bool oldBehaviour);
/// 32 lower-case hexadecimal digits; empty for an empty text.
std::string GetMd5Hash(std::string_view text);

}  // namespace TavrinEngine::AndroidUtils

/// The device families of the Windows universal app, which this is not.
namespace UwpUtils {

constexpr bool _pIsDeviceMobile() { return false; }
constexpr bool _pIsDeviceDesktop() { return false; }

}  // namespace UwpUtils

namespace Extensions {

/// Not yet sent.
std::unique_ptr<engine::HttpRequest> HttpPost(std::string url, const engine::HttpFields& fields);
/// The name may start with some of the scene's folders.
bool IsSceneInBuild(std::string_view sceneName);

}  // namespace Extensions
