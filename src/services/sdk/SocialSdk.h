/// What the game asks of a social network, and the stand-in that only keeps a journal.
#pragma once

#include <functional>
#include <memory>

#include "savedata/text/NullableText.h"
#include "services/analytics/EventData.h"

// Puts a social network behind one replaceable object, which callers reach through Current().
// Initialise comes first, and log-in, token refresh and graph queries report back through
// callbacks. The callbacks without arguments carry no result, so the caller then asks GetState or
// IsLoggedIn what happened. A graph query instead hands over a GraphResult with an error or data.
// LocalSocialSdk answers these calls at once, before they return.
class ISocialSdk {
public:
    using Callback = std::function<void()>;
    using EventData = TavrinEngine::Analytics::EventData;
    // Only Initialised makes IsInitialised() true; NotStarted and Failed look the same through it.
    enum class State { NotStarted, Initialised, Failed };
    enum class Access { Read, Publish };
    struct GraphResult {
        // Test this before using data, which may be null when there is an error.
        std::string error;  // empty on success
        JsonPtr data;
    };

    /// The one installed, else a LocalSocialSdk.
    static ISocialSdk& Current();
    // Takes ownership of the SDK.
    static void Install(std::unique_ptr<ISocialSdk> sdk);

    virtual ~ISocialSdk() = default;

    /// Calls back whatever the outcome.
    virtual void Initialise(Callback onDone) = 0;
    virtual State GetState() const = 0;
    bool IsInitialised() const { return GetState() == State::Initialised; }
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;

    // One access kind covers the whole list of permissions.
    virtual void LogIn(Access access, const std::vector<std::string>& permissions, Callback onDone) = 0;
    virtual void LogOut() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual NullableText AccessToken() const = 0;
    virtual void RefreshAccessToken(Callback onDone) = 0;
    virtual void GraphGet(const std::string& query, std::function<void(const GraphResult&)> onResult) = 0;

    virtual void LogAppEvent(const std::string& name, const EventData& parameters) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const EventData& parameters) = 0;
};

/// Ready at once; nobody can log in to it.
class LocalSocialSdk : public ISocialSdk {
public:
    void Initialise(Callback onDone) override;
    State GetState() const override { return _state; }
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool isEnabled) override;

    // Completes without logging anyone in, so IsLoggedIn() stays false afterwards. The callback is
    // called untested and must not be empty.
    void LogIn(Access, const std::vector<std::string>&, Callback onDone) override { onDone(); }
    void LogOut() override {}
    bool IsLoggedIn() const override { return false; }
    NullableText AccessToken() const override { return std::nullopt; }
    void RefreshAccessToken(Callback onDone) override { onDone(); }
    void GraphGet(const std::string&, std::function<void(const GraphResult&)> onResult) override {
        // Fills in the error alone and leaves data null.
        onResult({"Not logged in"});
    }

    void LogAppEvent(const std::string& name, const EventData& parameters) override;
    void LogPurchase(double amount, const std::string& currency, const EventData& parameters) override;

private:
    // Initialise moves it to Initialised; this class has no path to Failed.
    State _state = State::NotStarted;
};
