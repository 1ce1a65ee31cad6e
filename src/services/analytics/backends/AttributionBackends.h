/// The backends of attribution services. No service stands behind them, and none is active.
#pragma once

#include "engine/base/Enum.h"
#include "savedata/prefs/PlayerPrefsValue.h"
#include "services/analytics/backends/AnalyticsBackend.h"

namespace TavrinEngine::Analytics {

// The conversion data accessors work on the single instance, which keeps the data and can run a
// timed wait for it; the senders take their arguments and do nothing.
class AnalyticsSystem_AppsFlyer : public SingleAnalyticsBackend<AnalyticsSystem_AppsFlyer> {
public:
    enum class EReceiptValidationResult { NULL_RESULT, VALID, INVALID, ERROR };

    static void Describe(engine::Type<AnalyticsSystem_AppsFlyer>& type);

    AnalyticsSystem_AppsFlyer() : SingleAnalyticsBackend("AppsFlyer") {}

    /// None, and not kept, without an instance.
    static NullableText _pConversionData();
    static void _pConversionData(const NullableText& data);
    static engine::Event<const std::string&>& _OnConversionDataReceived();
    static std::string _pAndroidBundleId();
    static void SendTutorialCompleteEvent() {}
    static void SendPurchaseEvent(const std::string& /*productID*/, double /*price*/, const std::string& /*currency*/) {
    }
    // Null values become empty texts and floating-point numbers follow the device's culture; keys
    // and order stay.
    static NamedList<std::string> CopyEventDataFrom(const EventData& data) { return TextsOf(data); }

private:
    // Counts down the wait and calls _onInitComplete when it ends; returns at once while no wait
    // is on.
    void OnFrame() override;

    std::string _appsFlyerKey;
    std::string _appleAppId;
    float _initWaitForConversionDataSecs = 0;
    bool _setCustomUserID = false;
    bool _useReceiptValidation = false;
    std::string _googlePlayLicenseKey;
    // Stored in the preferences under this key, so under another key data saved earlier would not
    // be found.
    PlayerPrefsValue<NullableText> _conversionData{"AnFcAF_CD", PlayerPrefsUtils::GetNullableText,
                                                   PlayerPrefsUtils::SetNullableText, NullableText(), true};
    // The timer and the callback must be set before this: a frame that finds it true with the
    // timer at 0 ends the wait.
    bool _isInitWaitingForConversionData = false;
    float _initWaitForConversionDataTimer = 0;
    // May be empty. OnFrame takes it out as it makes the call, so that completion is reported
    // once.
    std::function<void()> _onInitComplete;
};

// Several may exist, but they share one list of waiting global properties, which is global.
class AnalyticsSystem_Singular : public AnalyticsBackend {
public:
    static void Describe(engine::Type<AnalyticsSystem_Singular>& type);

    AnalyticsSystem_Singular() : AnalyticsBackend("Singular") {}

    static void SetCustomUserID(const std::string& /*userID*/) {}
    static void SendAdImpression(const std::string& /*adPlatform*/, const std::string& /*currency*/, double /*value*/) {
    }
    /// Waits for a start that never comes.
    static void SetGlobalProperty(const std::string& key, const std::string& value);

private:
    std::string _facebookAppID;
    bool _enableSKAN = false;
};

// SET_ONE asks for the global parameters one by one; the inherited SetGlobalData then ignores
// them.
class AnalyticsSystem_Adjust : public AnalyticsBackend {
public:
    ENGINE_NESTED_ENUM(EAdjustEnvironment, SANDBOX, PRODUCTION);

    static void Describe(engine::Type<AnalyticsSystem_Adjust>& type);

    AnalyticsSystem_Adjust() : AnalyticsBackend("Adjust", EGlobalDataHandling::SET_ONE) {}

    static void InitAdjust(const std::string& /*appToken*/) {}

private:
    std::string _appToken_Android;
    std::string _appToken_iOS;
    EAdjustEnvironment _envInternal = EAdjustEnvironment::SANDBOX;
    EAdjustEnvironment _envSubmission = EAdjustEnvironment::PRODUCTION;
};

}  // namespace TavrinEngine::Analytics

/// Stands where adverts would be asked for; none is ever shown.
class ControllerAdvertisements : public engine::Component {
public:
    static void Describe(engine::Type<ControllerAdvertisements>& type);

    // A request lasts until the next OnFrame, which clears it.
    bool play = false;

private:
    void OnFrame() override { play = false; }
};
