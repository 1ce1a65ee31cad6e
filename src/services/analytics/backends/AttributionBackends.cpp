/*
 * Registers the fields of the attribution backends and holds what little they do: access to the
 * stored conversion data, the frame-by-frame wait for it, and the list of global properties put
 * off until a start. State is found through _pInstance or, where no instance is needed, in the
 * global Statics.
 */
#include "services/analytics/backends/AttributionBackends.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;

namespace TavrinEngine::Analytics {
namespace {

struct Statics {
    Event<const std::string&> onConversionDataReceived;
    bool _isInitialized = false;
    Event<> _onInitialized;
};

}  // namespace

void AnalyticsSystem_AppsFlyer::Describe(Type<AnalyticsSystem_AppsFlyer>& type) {
    using Self = AnalyticsSystem_AppsFlyer;
    // The names are plain texts, so renaming a member does not change them. The running state of
    // the wait is not registered.
    type.Field("_appsFlyerKey", &Self::_appsFlyerKey)
        .Field("_appleAppId", &Self::_appleAppId)
        .Field("_initWaitForConversionDataSecs", &Self::_initWaitForConversionDataSecs)
        .Field("_setCustomUserID", &Self::_setCustomUserID)
        .Field("_useReceiptValidation", &Self::_useReceiptValidation)
        .Field("_googlePlayLicenseKey", &Self::_googlePlayLicenseKey);
}

NullableText AnalyticsSystem_AppsFlyer::_pConversionData() {
    // None can mean that there is no instance or that nothing is stored.
    return _pInstance() ? _pInstance()->_conversionData._pValue() : std::nullopt;
}

void AnalyticsSystem_AppsFlyer::_pConversionData(const NullableText& data) {
    if (_pInstance()) _pInstance()->_conversionData._pValue(data);
}

Event<const std::string&>& AnalyticsSystem_AppsFlyer::_OnConversionDataReceived() {
    // Kept outside the instance, so that listeners can subscribe before one exists.
    return Global<Statics>().onConversionDataReceived;
}

std::string AnalyticsSystem_AppsFlyer::_pAndroidBundleId() { return HearthelBuildInfo::_pBundleId(); }

void AnalyticsSystem_AppsFlyer::OnFrame() {
    if (!_isInitWaitingForConversionData) return;
    _initWaitForConversionDataTimer -= Time::Delta();
    // With 1 second left and frames of 0.25, the wait ends on the fourth frame, when the timer
    // reaches 0, or earlier on the first frame that finds conversion data. Data stored beforehand
    // therefore ends it on its first frame.
    _isInitWaitingForConversionData = _initWaitForConversionDataTimer > 0 && !_pConversionData();
    if (!_isInitWaitingForConversionData) CompleteAtOnce(std::exchange(_onInitComplete, nullptr));
}

void AnalyticsSystem_Singular::Describe(Type<AnalyticsSystem_Singular>& type) {
    type.Field("_facebookAppID", &AnalyticsSystem_Singular::_facebookAppID)
        .Field("_enableSKAN", &AnalyticsSystem_Singular::_enableSKAN);
}

void AnalyticsSystem_Singular::SetGlobalProperty(const std::string& key, const std::string& value) {
    Statics& statics = Global<Statics>();
    // Key and value are captured by copy, since the call is repeated when the caller's texts may
    // be gone.
    if (!statics._isInitialized) statics._onInitialized.Add([key, value] { SetGlobalProperty(key, value); });
}

void AnalyticsSystem_Adjust::Describe(Type<AnalyticsSystem_Adjust>& type) {
    type.Field("_appToken_Android", &AnalyticsSystem_Adjust::_appToken_Android)
        .Field("_appToken_iOS", &AnalyticsSystem_Adjust::_appToken_iOS)
        .Field("_envInternal", &AnalyticsSystem_Adjust::_envInternal)
        .Field("_envSubmission", &AnalyticsSystem_Adjust::_envSubmission);
}

}  // namespace TavrinEngine::Analytics

void ControllerAdvertisements::Describe(Type<ControllerAdvertisements>& type) {
    type.Field("play", &ControllerAdvertisements::play);
}
