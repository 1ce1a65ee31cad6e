/*
 * Runs the social network for the game through one backend, which InitFacade sets and the other
 * operations use. The scene component supplies the settings and triggers start-up: CheckInit
 * starts the backend at the moment that _initType names, and advertiser tracking is then set from
 * the player's consent. Log-in fetches the token, then the profile, then the friends, each step
 * started by the callback of the one before. Results are kept in the shared Statics, from which
 * the getters read without asking the network again.
 */
#include "services/social/FacebookFacade.h"

#include "core/json/JsonExtensions.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/reflection/Type.h"
#include "services/identity/UserTrackingFacade.h"
#include "services/social/FacebookBackend_FacebookSDK.h"

using namespace engine;
using namespace TavrinEngine;

namespace {

const std::string Tag = "[FacebookFacade] ";

// Shared by the static methods, and kept apart from the component so that they also work without
// an instance.
struct Statics {
    Ref<FacebookFacade> instance;
    FacebookBackend_FacebookSDK sdkBackend;
    // Null until InitFacade succeeds. CheckInit takes a set backend to mean that start-up has
    // already been begun.
    Ref<IFacebookBackend> _backend;
    NullableText _accessToken;
    std::string _userId;
    JsonPtr _userInfo;
    // None means no list has been received; an empty vector is a valid list without friends.
    std::optional<std::vector<std::string>> _friends;
};

Statics& State() { return Global<Statics>(); }

void Call(const FacebookFacade::Callback& callback) {
    // An empty std::function throws when called, so optional callbacks go through here.
    if (callback) callback();
}

/// None, with that error, when there is no backend.
Ref<IFacebookBackend> Backend(std::string_view complaint = "No backend") {
    if (!State()._backend) Log::Error(Tag + std::string(complaint));
    return State()._backend;
}

/// None, with a log line, for an answer that holds no data.
JsonPtr DataOf(const JsonPtr& answer) {
    // The error is looked at first, so an answer with an error yields no data even if it had some.
    if (const JsonPtr error = Extensions::TryGet(answer, "error")) {
        Log::Error(error->ToString());
        return nullptr;
    }
    const JsonPtr data = Extensions::TryGet(answer, "data");
    if (!data) Log::Warning(Tag + "Unexpected response data");
    return data;
}

void StoreFriends(const JsonData& data) {
    if (!data.IsArray()) return Log::Warning(Tag + "Unexpected friends data");
    // Makes an empty list present before filling it, so an array without usable ids still counts
    // as a valid list.
    auto& friends = State()._friends.emplace();
    for (int i = 0; i < data.Count(); ++i) {
        const JsonPtr& id = data.At(i);
        // One bad entry does not spoil the rest: "7", null, "9" stores "7" and "9" and warns about
        // friend[1].
        id && id->IsString() ? friends.push_back(id->AsString())
                             : Log::Warning(fmt::format("{}Not adding friend[{}]", Tag, i));
    }
}

}  // namespace

void FacebookFacade::Describe(Type<FacebookFacade>& type) {
    type.Field("_initType", &FacebookFacade::_initType)
        .Field("_extendedPermissions", &FacebookFacade::_extendedPermissions)
        .Field("_initAdvertiserTrackingEnabled", &FacebookFacade::_initAdvertiserTrackingEnabled);
}

Ref<FacebookFacade> FacebookFacade::_pInstance() { return State().instance; }

void FacebookFacade::OnWake() {
    // The first component to wake stays the instance; a later one destroys itself before it can
    // touch the shared state.
    if (_pInstance()) {
        Log::Error(Tag + "Singleton instance already exists");
        return Destroy(this);
    }
    // Must precede CheckInit, which reads _initType through _pInstance().
    State().instance = this;
    Owner()->KeepAcrossScenes();
    CheckInit(EInitializeType::AWAKE);
}

void FacebookFacade::OnStartInitialising() {
    // Set before CheckInit, because the backend may finish within that call; set afterwards, it
    // would overwrite FINISHED.
    _initState = InitialisationState::INITIALISING;
    // Completion can arrive after this component is gone, so the reference is tested before the
    // state is written.
    const auto finish = [self = Ref(this)] {
        if (self) self->_initState = InitialisationState::FINISHED;
    };
    // When the facade starts at some other moment, CheckInit returns false without calling back,
    // so the step is finished here and start-up does not wait for it.
    if (!CheckInit(EInitializeType::INIT_FACADE, finish)) finish();
}

bool FacebookFacade::CheckInit(EInitializeType checkType, Callback onComplete) {
    // With _initType START, the AWAKE check returns false, the START check initialises, and later
    // checks return false because the backend is set. Without an instance only MANUAL passes. On
    // false onComplete is not called, which leaves that to the caller.
    if (State()._backend || checkType != (_pInstance() ? _pInstance()->_initType : EInitializeType::MANUAL))
        return false;
    Initialise(onComplete);
    return true;
}

void FacebookFacade::Initialise(Callback onComplete) {
    // The backend must be set first, since InitFacebook picks it up from the shared state. If one
    // is already set, InitFacade logs an error and keeps it.
    InitFacade(&State().sdkBackend);
    InitFacebook(onComplete);
}

void FacebookFacade::InitFacade(Ref<IFacebookBackend> backend) {
    if (State()._backend) return Log::Error(Tag + "InitFacade: Already initialized");
    if (!backend) return Log::Error(Tag + "InitFacade: Must specify backend");
    State()._backend = backend;
    backend->InitBackend();
}

void FacebookFacade::InitFacebook(Callback onComplete) {
    // Tracking is set once the backend has started and before the caller hears of completion. This
    // also runs without a backend, so the caller is not left waiting.
    const auto finish = [onComplete] {
        InitAdvertiserTrackingEnabled();
        Call(onComplete);
    };
    const auto backend = Backend("InitFacebook: No backend");
    backend ? backend->InitFacebook(finish) : finish();
}

void FacebookFacade::ManualInitialize(Callback onComplete) {
    // CheckInit takes over the callback when it succeeds; otherwise it is called below, so it is
    // not lost.
    if (CheckInit(EInitializeType::MANUAL, onComplete)) return;
    Log::Error(Tag + "ManualInitialize: Invalid manual init");
    Call(onComplete);
}

void FacebookFacade::InitAdvertiserTrackingEnabled() {
    const auto backend = Backend("InitAdvertiserTrackingEnabled: No backend");
    if (!backend) return;
    UserTrackingFacade::_OnUserConsentStateChanged().Add(&OnUserConsentStateChanged);
    // The player's decision outranks the setting: a refusal sends false even if
    // _initAdvertiserTrackingEnabled is true. The setting counts only while consent is
    // undetermined.
    backend->SetAdvertiserTrackingEnabled(UserTrackingFacade::_pIsUserConsentDetermined()
                                              ? UserTrackingFacade::_pIsUserConsentGiven()
                                              : _pInitAdvertiserTrackingEnabled());
}

void FacebookFacade::OnUserConsentStateChanged() {
    if (const auto backend = Backend("OnUserConsentStateChanged: No backend")) {
        backend->SetAdvertiserTrackingEnabled(UserTrackingFacade::_pIsUserConsentGiven());
    }
}

void FacebookFacade::SetAdvertiserTrackingEnabled(bool isEnabled) {
    if (const auto backend = Backend()) backend->SetAdvertiserTrackingEnabled(isEnabled);
}

void FacebookFacade::Login(Callback callback, bool isRefreshUserInfo, bool isRefreshFriends) {
    const auto backend = Backend();
    if (!backend) return Call(callback);
    // Captures the backend and callback by value, because log-in can end after this method has
    // returned.
    backend->Login(_pExtendedPermissions(), [=] {
        // Stored before the log-in test, so a failed attempt also replaces the token held until
        // then.
        State()._accessToken = backend->_pAccessToken();
        if (!backend->_pIsLoggedIn()) {
            Log::Warning(Tag + "Login failed");
            return Call(callback);
        }
        // Chains the steps so that the callback comes last. A failed profile request still leads
        // on to the friends, as RefreshUserInfo calls back either way. With isRefreshUserInfo
        // false, log-in goes straight to this step.
        const auto afterProfile = [=] { isRefreshFriends ? RefreshFriends(callback) : Call(callback); };
        isRefreshUserInfo ? RefreshUserInfo(afterProfile) : afterProfile();
    });
}

void FacebookFacade::Logout() {
    if (const auto backend = Backend()) backend->Logout();
}

void FacebookFacade::Share(Text name, Text caption, Text summary, Text url, Text image,
                           IFacebookBackend::DOnOutcome callback) {
    // Reads the backend directly, not through Backend(), so that a missing one gives its own
    // warning and a false outcome.
    if (State()._backend) return State()._backend->Share(name, caption, summary, url, image, callback);
    Log::Warning("Initialise Facebook facade before sharing.");
    if (callback) callback(false);
}

void FacebookFacade::Invite(Text title, Text message, IFacebookBackend::DOnOutcome callback) {
    if (State()._backend) return State()._backend->Invite(title, message, callback);
    Log::Warning("Initialise Facebook facade before inviting.");
    if (callback) callback(false);
}

void FacebookFacade::RefreshUserInfo(Callback callback) {
    const auto backend = Backend();
    if (!backend) return Call(callback);
    // Cleared before asking, so _pIsUserInfoValid is false while the request runs and after it
    // fails.
    State()._userInfo = nullptr;
    backend->GetUserInfo([callback](const JsonPtr& answer) {
        if (const JsonPtr data = DataOf(answer)) {
            State()._userInfo = data;
            // Relies on the line before, as GetUserInfo reads from the stored profile.
            State()._userId = GetUserInfo("id", "");
        }
        Call(callback);
    });
}

void FacebookFacade::RefreshFriends(Callback callback) {
    const auto backend = Backend();
    if (!backend) return Call(callback);
    // Drops the old list first, so a failed request leaves none and _pIsFriendsListValid returns
    // false.
    State()._friends.reset();
    backend->GetFriends([callback](const JsonPtr& answer) {
        if (const JsonPtr data = DataOf(answer)) StoreFriends(*data);
        Call(callback);
    });
}

std::string FacebookFacade::GetUserInfo(Text key, Text defaultValue) {
    return Extensions::TryGetString(State()._userInfo, key, defaultValue);
}

bool FacebookFacade::_pIsLoggedIn() { return State()._backend && State()._backend->_pIsLoggedIn(); }

NullableText FacebookFacade::_pAccessToken() { return State()._accessToken; }

std::string FacebookFacade::_pUserId() { return State()._userId; }

bool FacebookFacade::_pIsUserInfoValid() { return State()._userInfo != nullptr; }

bool FacebookFacade::_pIsFriendsListValid() { return State()._friends.has_value(); }

std::vector<std::string> FacebookFacade::_pFriendsList() {
    return State()._friends.value_or(std::vector<std::string>());
}

std::string FacebookFacade::_pFriendsListCsv() { return Join(_pFriendsList(), ","); }

std::vector<std::string> FacebookFacade::_pExtendedPermissions() {
    // Without an instance there are no settings to read, and log-in asks for no permissions.
    return _pInstance() ? _pInstance()->_extendedPermissions : std::vector<std::string>();
}
