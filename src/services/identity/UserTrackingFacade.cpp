#include "services/identity/UserTrackingFacade.h"

#include <random>

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/platform/DeviceInfo.h"
#include "savedata/prefs/PlayerPrefsValue.h"

using namespace engine;

namespace TavrinEngine {
namespace {

struct Statics {
    PlayerPrefsValue<int> _userIDType{"UTF_UIDT", KeyValueStore::GetInt, KeyValueStore::SetInt, 0};
    PlayerPrefsValue<std::string> _cachedUserID{"UTF_UIDC", KeyValueStore::GetString, KeyValueStore::SetString,
                                                std::string()};
    PlayerPrefsValue<int> _userConsentState{"UTF_UCS", KeyValueStore::GetInt, KeyValueStore::SetInt, 0};
    Event<> onUserIDChanged;
    Event<> onUserConsentStateChanged;
};

bool Fail(const std::string& message) {
    Log::Error(UserTrackingFacade::LOG_TAG + message);
    return false;
}

/// Not from the game's generator, whose seed would give two players the same id.
std::string NewGuid() {
    std::random_device source;
    std::string guid = UserTrackingFacade::EMPTY_GUID;
    for (char& digit : guid) {
        if (digit != '-') digit = "0123456789abcdef"[source() % 16];
    }
    return guid;
}

}  // namespace

NullableText UserTrackingFacade::_pUserID() {
    NullableText userID;
    TryGetUserID(userID);
    return userID;
}

bool UserTrackingFacade::TryGetUserID(NullableText& userID) {
    const bool hasID = [] {
        switch (_pUserIDType()) {
            case EUserIDType::NULL_TYPE: return TryInitializeUserID();
            case EUserIDType::APP_SPECIFIC: return !_pCachedUserID().empty();
            case EUserIDType::TAVRIN_GUID: return TryGetTavrinGuidUserID();
            case EUserIDType::MOTIVA_DEVICE_UID: return TryGetMotivaDeviceUniqueIDUserID();
            case EUserIDType::IOS_IDFA: return Fail("TryGetiOSIDFAUserID: Can't use IDFA on this platform");
        }
        return Fail("TryGetUserID: Unexpected user ID type: " + EnumName(_pUserIDType()));
    }();
    userID = hasID ? NullableText(_pCachedUserID()) : std::nullopt;
    return hasID;
}

bool UserTrackingFacade::TryInitializeUserID() {
    _pUserIDType(TryGetMotivaDeviceUniqueIDUserID() ? EUserIDType::MOTIVA_DEVICE_UID
                 : TryGetTavrinGuidUserID()         ? EUserIDType::TAVRIN_GUID
                                                    : EUserIDType::NULL_TYPE);
    return _pUserIDType() != EUserIDType::NULL_TYPE || Fail("TryInitializeUserID: Failed to initialize user ID");
}

bool UserTrackingFacade::TryGetTavrinGuidUserID() {
    if (_pCachedUserID().empty()) _pCachedUserID(NewGuid());
    return !_pCachedUserID().empty() || Fail("TryGetTavrinGuidUserID: Failed to create GUID user ID");
}

bool UserTrackingFacade::TryGetMotivaDeviceUniqueIDUserID() {
    if (_pCachedUserID().empty()) _pCachedUserID(Device().uniqueIdentifier);
    return !_pCachedUserID().empty() || Fail("TryGetMotivaDeviceUniqueIDUserID: Unable to get device unique ID");
}

void UserTrackingFacade::SetAppSpecificUserID(const std::string& userID) {
    if (userID.empty()) return void(Fail("SetAppSpecificUserID: Null or empty user ID"));
    const EUserIDType type = _pUserIDType();
    if (type != EUserIDType::NULL_TYPE && type != EUserIDType::APP_SPECIFIC) {
        Log::Warning(LOG_TAG + ("SetAppSpecificUserID: User ID type already set: " + EnumName(type)));
    }
    _pCachedUserID(userID);
    _pUserIDType(EUserIDType::APP_SPECIFIC);
}

UserTrackingFacade::EUserIDType UserTrackingFacade::_pUserIDType() {
    return static_cast<EUserIDType>(Global<Statics>()._userIDType._pValue());
}

void UserTrackingFacade::_pUserIDType(EUserIDType type) {
    Global<Statics>()._userIDType._pValue(static_cast<int>(type));
}

std::string UserTrackingFacade::_pCachedUserID() { return Global<Statics>()._cachedUserID._pValue(); }

void UserTrackingFacade::_pCachedUserID(const std::string& userID) {
    if (userID == _pCachedUserID()) return;
    Global<Statics>()._cachedUserID._pValue(userID);
    _OnUserIDChanged()();
}

UserTrackingFacade::EUserConsentState UserTrackingFacade::_pUserConsent() {
    return static_cast<EUserConsentState>(Global<Statics>()._userConsentState._pValue());
}

void UserTrackingFacade::_pUserConsent(EUserConsentState state) {
    if (state == _pUserConsent()) return;
    Global<Statics>()._userConsentState._pValue(static_cast<int>(state));
    _OnUserConsentStateChanged()();
}

Event<>& UserTrackingFacade::_OnUserIDChanged() { return Global<Statics>().onUserIDChanged; }

Event<>& UserTrackingFacade::_OnUserConsentStateChanged() { return Global<Statics>().onUserConsentStateChanged; }

}  // namespace TavrinEngine
