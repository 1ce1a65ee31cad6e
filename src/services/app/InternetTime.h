/// The current time as a web server tells it, so that changing the device's clock does not move it for long.
#pragma once

#include "core/startup/InitialisationProxy.h"
#include "engine/base/Clock.h"

namespace TavrinEngine {

/// Give it an object of its own: a replacement destroys the old one's whole object.
class InternetTime : public engine::Component, public InitialisationProxy::ITarget {
public:
    using DateTime = engine::DateTime;
    using Completion = std::function<void()>;

    static constexpr char LOG_TAG[] = "[InternetTime] ";

    static void Describe(engine::Type<InternetTime>& type);
    /// Makes the component if there is none, unless the application is quitting.
    static engine::Ref<InternetTime> _pEnsureInstance();
    static bool _pHasInternetTime();

    /// Until the first good sync these log an error and give the minimum date-time.
    static DateTime _pInternetNowUtc() { return NowUtc(false); }
    static DateTime _pInternetTodayUtc() { return _pInternetNowUtc().Date(); }
    static DateTime _pInternetNowLocal() { return _pInternetNowUtc().ToLocalTime(); }
    static DateTime _pInternetTodayLocal() { return _pInternetNowLocal().Date(); }

    /// Until then these give the device's time.
    static DateTime _pFallbackNowUtc() { return NowUtc(true); }
    static DateTime _pFallbackTodayUtc() { return _pFallbackNowUtc().Date(); }
    static DateTime _pFallbackNowLocal() { return _pFallbackNowUtc().ToLocalTime(); }
    static DateTime _pFallbackTodayLocal() { return _pFallbackNowLocal().Date(); }
    static DateTime _pFallbackNow() { return _pFallbackNowLocal(); }
    static DateTime _pFallbackToday() { return _pFallbackTodayLocal(); }

    static DateTime _pDeviceNowUtc() { return engine::Clock::UtcNow(); }
    static DateTime _pDeviceTodayUtc() { return _pDeviceNowUtc().Date(); }
    static DateTime _pDeviceNowLocal() { return engine::Clock::Now(); }
    static DateTime _pDeviceTodayLocal() { return _pDeviceNowLocal().Date(); }

    DateTime GetNowUtc(bool useFallback) const;
    DateTime GetNowLocal(bool useFallback) const { return GetNowUtc(useFallback).ToLocalTime(); }

    /// The first fetch; periodic syncs follow it, whatever its outcome.
    void Init(Completion onComplete = nullptr);
    void GetInternetTime(Completion onComplete = nullptr);
    void RequestServerTimeSync() { _wantServerTimeSync = true; }
    void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }

    InitialisationState _pInitialisationState() const override { return _initState; }
    void _pInitialisationState(InitialisationState state) override { _initState = state; }
    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    static DateTime NowUtc(bool useFallback);

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAppPause(bool isPaused) override;

    bool UsesDeviceTime() const { return _useDeviceTime || _timeUrl.empty(); }
    engine::Routine Fetch(Completion onComplete);
    void OnServerTimeSyncComplete() { ScheduleServerTimeSync(); }

    EInitializeType _initType = EInitializeType::AWAKE;
    std::string
        _timeUrl;  // a server that sends a "date" header; without one nothing is sent and the device's clock holds
    bool _useDeviceTime = false;
    float _serverTimeSyncPeriodSecs = 60;
    float _initWaitTimeout = 4;  // real seconds; 0 or less waits for ever

    bool _isInitialised = false;
    float _serverTimeSyncTimer = 0;  // 0 while no sync is scheduled
    bool _wantServerTimeSync = false;
    bool _hasValidCachedTimeData = false;
    DateTime _cachedServerTimeUtc;
    DateTime _cachedDeviceTimeUtc;  // at the middle of the request
    bool _wasPaused = false;
    InitialisationState _initState{};
    float _initStartTime = 0;
};

}  // namespace TavrinEngine
