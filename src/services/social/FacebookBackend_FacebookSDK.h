/// The social backend that works through the network's SDK.
#pragma once

#include "engine/base/Object.h"
#include "services/social/IFacebookBackend.h"

// Implements the backend contract on top of ISocialSdk, holding no data of its own, so log-in
// state and token are read from the SDK on each request.
class FacebookBackend_FacebookSDK : public engine::Object, public IFacebookBackend {
public:
    // Start-up work is left to InitFacebook.
    void InitBackend() override {}
    void InitFacebook(Callback onComplete) override;
    void Login(const std::vector<std::string>& permissions, Callback callback) override;
    void Logout() override;
    bool _pIsLoggedIn() const override;
    NullableText _pAccessToken() const override;
    void GetUserInfo(DOnAnswer callback) override;
    void GetFriends(DOnAnswer callback) override;
    /// These two are not supported, and throw.
    void Share(Text, Text, Text, Text, Text, DOnOutcome) override;
    void Invite(Text, Text, DOnOutcome) override;
    // None means that this backend offers no replacement picture address.
    NullableText OverrideProfilePicUrl(Text, Text, bool) const override { return std::nullopt; }
    void SetAdvertiserTrackingEnabled(bool isEnabled) override;

private:
    // Sends the query and wraps the outcome as an answer. The extractor is a plain function
    // pointer, so it cannot capture anything.
    static void Ask(Text query, JsonPtr (*extractData)(const JsonPtr&), DOnAnswer callback);
};
