/// The installation's user id and the player's data-protection consent, both kept in the key-value store.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "savedata/text/NullableText.h"

namespace TavrinEngine {

// Gives the program one user id and one consent state through static members, so callers need no
// instance. The public consent setters all go through the private _pUserConsent(state) overload,
// and the consent queries all read through _pUserConsent(). Two events let other code follow
// changes: FacebookFacade subscribes to the consent one to keep advertiser tracking in step. The
// extension functions below ask the same questions of a state the caller already holds.
class UserTrackingFacade {
public:
    ENGINE_NESTED_ENUM(EUserIDType, NULL_TYPE, APP_SPECIFIC, TAVRIN_GUID, MOTIVA_DEVICE_UID, IOS_IDFA);
    enum class EUserConsentState { NOT_DETERMINED, CONSENT_GIVEN, CONSENT_DENIED };
    enum class EDataProtectionLaw { NULL_LAW, GDPR, CCPA };

    static constexpr const char* LOG_TAG = "[UserTrackingFacade] ";
    static constexpr const char* EMPTY_GUID = "00000000-0000-0000-0000-000000000000";

    /// Made on first request. None, with an error, when there can be none.
    static NullableText _pUserID();
    // Shares its name with the getter: with an argument it writes, without one it reads.
    static void _pUserID(const std::string& userID) { SetAppSpecificUserID(userID); }
    static bool TryGetUserID(NullableText& userID);
    static void SetAppSpecificUserID(const std::string& userID);
    // The test for none comes first because the later ones look inside the value. The layout of
    // the text is not checked.
    static bool IsValidGuid(const NullableText& guid) { return guid && !guid->empty() && guid != EMPTY_GUID; }

    static EUserConsentState _pUserConsent();
    static bool _pIsUserConsentDetermined() { return _pUserConsent() != EUserConsentState::NOT_DETERMINED; }
    // While consent is undetermined this and _pIsUserConsentDenied are both false, so "not given"
    // must not be read as "refused".
    static bool _pIsUserConsentGiven() { return _pUserConsent() == EUserConsentState::CONSENT_GIVEN; }
    static bool _pIsUserConsentDenied() { return _pUserConsent() == EUserConsentState::CONSENT_DENIED; }
    static void SetUserConsentGiven() { _pUserConsent(EUserConsentState::CONSENT_GIVEN); }
    static void SetUserConsentDenied() { _pUserConsent(EUserConsentState::CONSENT_DENIED); }
    static void ResetUserConsent() { _pUserConsent(EUserConsentState::NOT_DETERMINED); }
    // True for GDPR alone; CCPA and NULL_LAW give false. The stored consent plays no part.
    static bool IsUserSubjectToDataProtectionLaw(EDataProtectionLaw law) { return law == EDataProtectionLaw::GDPR; }

    static engine::Event<>& _OnUserIDChanged();
    static engine::Event<>& _OnUserConsentStateChanged();

private:
    static EUserIDType _pUserIDType();
    static void _pUserIDType(EUserIDType type);
    /// Empty when none is stored.
    static std::string _pCachedUserID();
    static void _pCachedUserID(const std::string& userID);
    static void _pUserConsent(EUserConsentState state);

    // Each leaves the id in _pCachedUserID.
    static bool TryInitializeUserID();
    static bool TryGetTavrinGuidUserID();
    static bool TryGetMotivaDeviceUniqueIDUserID();
};

namespace UserConsentStateExtensions {

using State = UserTrackingFacade::EUserConsentState;

inline bool IsConsentDetermined(State state) { return state != State::NOT_DETERMINED; }
inline bool IsConsentGiven(State state) { return state == State::CONSENT_GIVEN; }
inline bool IsConsentDenied(State state) { return state == State::CONSENT_DENIED; }
// Keeps three states apart: given becomes true, denied becomes false, undetermined becomes
// nullopt. Test for a value before reading it, since an optional holding false still counts as
// present.
inline std::optional<bool> ToBool(State state) {
    return IsConsentGiven(state) || IsConsentDenied(state) ? std::optional(IsConsentGiven(state)) : std::nullopt;
}

}  // namespace UserConsentStateExtensions
}  // namespace TavrinEngine
