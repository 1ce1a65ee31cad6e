/// The contract between the social-network facade and what does its work.
#pragma once

#include <functional>

#include "core/json/JsonData.h"
#include "savedata/text/NullableText.h"

/// An implementer also derives from engine::Object. An answer is {"data": ...} or {"error": text}.
class IFacebookBackend {
public:
    using Callback = std::function<void()>;
    using DOnAnswer = std::function<void(const JsonPtr&)>;
    using DOnOutcome = std::function<void(bool)>;
    using Text = const std::string&;

    virtual ~IFacebookBackend() = default;

    virtual void InitBackend() = 0;
    /// Calls back once, whatever the outcome.
    virtual void InitFacebook(Callback onComplete) = 0;
    virtual void Login(const std::vector<std::string>& permissions, Callback callback) = 0;
    virtual void Logout() = 0;
    virtual bool _pIsLoggedIn() const = 0;
    virtual NullableText _pAccessToken() const = 0;
    virtual void GetUserInfo(DOnAnswer callback) = 0;
    virtual void GetFriends(DOnAnswer callback) = 0;
    virtual void Share(Text name, Text caption, Text summary, Text url, Text image, DOnOutcome callback) = 0;
    virtual void Invite(Text title, Text message, DOnOutcome callback) = 0;
    virtual NullableText OverrideProfilePicUrl(Text userId, Text pictureType, bool redirect) const = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;

protected:
    static JsonPtr Answer(std::string key, JsonPtr value) {
        const JsonPtr answer = MakeJson();
        answer->Set(std::move(key), std::move(value));
        return answer;
    }
};
