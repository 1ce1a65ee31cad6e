/// The game's front to a social network: start-up, advertiser tracking, log-in, profile and friends.
#pragma once

#include "core/startup/InitialisationProxy.h"
#include "services/social/IFacebookBackend.h"

/// Every callback may be empty. Without a backend an operation logs, and still calls back.
class FacebookFacade : public engine::Component, public InitialisationProxy::ITarget {
public:
    using Callback = IFacebookBackend::Callback;
    using Text = IFacebookBackend::Text;

    static void Describe(engine::Type<FacebookFacade>& type);
    static engine::Ref<FacebookFacade> _pInstance();

    /// Initialises, and says so, when nothing has yet and the check type is the facade's own.
    static bool CheckInit(TavrinEngine::EInitializeType checkType, Callback onComplete = {});
    static void Initialise(Callback onComplete);
    static void InitFacade(engine::Ref<IFacebookBackend> backend);
    static void InitFacebook(Callback onComplete);
    static void ManualInitialize(Callback onComplete);
    static void InitAdvertiserTrackingEnabled();
    static void OnUserConsentStateChanged();
    static void SetAdvertiserTrackingEnabled(bool isEnabled);

    static void Login(Callback callback, bool isRefreshUserInfo = true, bool isRefreshFriends = true);
    static void Logout();
    static void Share(Text name, Text caption, Text summary, Text url, Text image,
                      IFacebookBackend::DOnOutcome callback);
    static void Invite(Text title, Text message, IFacebookBackend::DOnOutcome callback);
    static void RefreshUserInfo(Callback callback);
    static void RefreshFriends(Callback callback);

    static std::string GetUserInfo(Text key, Text defaultValue);
    static std::string _pUserName() { return GetUserInfo("name", "no user"); }
    static bool _pIsLoggedIn();
    static NullableText _pAccessToken();
    static std::string _pUserId();
    static bool _pIsUserInfoValid();
    static bool _pIsFriendsListValid();
    /// Empty without a list.
    static std::vector<std::string> _pFriendsList();
    static int _pFriendsCount() { return static_cast<int>(_pFriendsList().size()); }
    static std::string _pFriendsListCsv();
    static std::vector<std::string> _pExtendedPermissions();
    static bool _pInitAdvertiserTrackingEnabled() {
        return _pInstance() && _pInstance()->_initAdvertiserTrackingEnabled;
    }

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override { return _initState; }

private:
    void OnWake() override;
    void OnStart() override { CheckInit(TavrinEngine::EInitializeType::START); }

    TavrinEngine::EInitializeType _initType = TavrinEngine::EInitializeType::START;
    std::vector<std::string> _extendedPermissions;
    bool _initAdvertiserTrackingEnabled = false;  // while the player's consent is undetermined
    InitialisationState _initState = InitialisationState::WAITING_TO_START;
};
