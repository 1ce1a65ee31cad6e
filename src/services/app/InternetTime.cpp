/*
 * Derives the current UTC time from the date header of a web answer and the device clock's
 * progress since then. A successful fetch stores a pair, the server's time and the device's time
 * at that moment, and reads add the device time elapsed to the server's. The first fetch starts on
 * wake, on start or from the initialising steps, depending on the init type. Once it has finished,
 * the timer and a resume after a pause can ask for further ones. Until a pair exists, reads use
 * the device clock or report an error.
 */
#include "services/app/InternetTime.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/reflection/Type.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace TavrinEngine {

namespace {

/// A request that never ended would stop all later syncs.
constexpr float RequestTimeoutSeconds = 30;

struct Statics {
    Ref<InternetTime> _instance;
};

Ref<InternetTime>& Instance() { return Global<Statics>()._instance; }

}  // namespace

void InternetTime::Describe(Type<InternetTime>& type) {
    type.Field("_initType", &InternetTime::_initType)
        .Field("_timeUrl", &InternetTime::_timeUrl)
        .Field("_useDeviceTime", &InternetTime::_useDeviceTime)
        .Field("_serverTimeSyncPeriodSecs", &InternetTime::_serverTimeSyncPeriodSecs)
        .Field("_initWaitTimeout", &InternetTime::_initWaitTimeout);
}

Ref<InternetTime> InternetTime::_pEnsureInstance() {
    if (!Instance() && !AppEvents::IsQuitting()) {
        SceneObject::Create("InternetTime (on-demand)")->AddComponent<InternetTime>();
    }
    // Empty while quitting if none existed before; NowUtc then answers with the device clock.
    return Instance();
}

// Only looks: unlike NowUtc it does not create an instance.
bool InternetTime::_pHasInternetTime() {
    return Instance() && (Instance()->_hasValidCachedTimeData || Instance()->UsesDeviceTime());
}

DateTime InternetTime::NowUtc(bool useFallback) {
    const Ref<InternetTime> instance = _pEnsureInstance();
    return instance ? instance->GetNowUtc(useFallback) : _pDeviceNowUtc();
}

DateTime InternetTime::GetNowUtc(bool useFallback) const {
    if (UsesDeviceTime()) return _pDeviceNowUtc();
    // Only the difference of two device times counts, so a wrongly set clock cancels out: server
    // 12:00:00 and device 12:05:00 at the sync, device 12:06:30 now, gives 12:01:30.
    if (_hasValidCachedTimeData) return _cachedServerTimeUtc + (_pDeviceNowUtc() - _cachedDeviceTimeUtc);
    if (useFallback) return _pDeviceNowUtc();
    Log::Error(fmt::format("{}GetNowUtc: No valid time data", LOG_TAG));
    return DateTime::MinValue();
}

void InternetTime::Init(Completion onComplete) {
    GetInternetTime([this, onComplete] {
        // Also set after a failed fetch, since Fetch completes either way; OnFrame can then start
        // further attempts.
        _isInitialised = true;
        if (onComplete) onComplete();
    });
}

void InternetTime::GetInternetTime(Completion onComplete) { StartRoutine(Fetch(std::move(onComplete))); }

// The callback is taken by value because the coroutine outlives the call that starts it; a
// reference could dangle after the first wait.
Routine InternetTime::Fetch(Completion onComplete) {
    if (!_timeUrl.empty()) {
        const DateTime requestTime = _pDeviceNowUtc();
        const std::unique_ptr<HttpRequest> request = HttpRequest::Get(_timeUrl);
        request->SetTimeout(RequestTimeoutSeconds);
        request->Send();
        while (!request->IsDone()) co_await NextFrame();

        // HTTP dates have whole seconds, so the result is no finer than that.
        const std::optional<DateTime> serverTime = TryParseHttpDate(request->ResponseHeader("date").value_or(""));
        // A failure leaves the earlier pair untouched, and reads go on using it.
        if (request->Error() || !serverTime) {
            Log::Warning(fmt::format("{}GetInternetTime: Error: {}", LOG_TAG,
                                     request->Error().value_or("The answer has no readable date header")));
        } else {
            _cachedServerTimeUtc = *serverTime;
            // Takes the server's stamp as made halfway through the exchange: sent at 10:00:00 and
            // answered at 10:00:04, it is paired with 10:00:02.
            _cachedDeviceTimeUtc = requestTime + TimeSpan((_pDeviceNowUtc() - requestTime).Ticks() / 2);
            _hasValidCachedTimeData = true;
        }
    }
    // Reached after success, after failure and with an empty address alike.
    OnServerTimeSyncComplete();
    if (onComplete) onComplete();
}

void InternetTime::OnStartInitialising() {
    _initStartTime = Time::Real();
    _initState = InitialisationState::INITIALISING;
    const auto finish = [this] { _initState = InitialisationState::FINISHED; };
    // With the other init types the fetch belongs to OnWake or OnStart, so initialising finishes
    // at once and does not wait for it.
    _initType == EInitializeType::INIT_FACADE ? Init(finish) : finish();
}

InitialisationState InternetTime::OnUpdateInitialising() {
    const bool isWaiting = _initState != InitialisationState::FINISHED;
    // Ends only the waiting: the fetch goes on and can still store its pair. A timeout of 0 or
    // less waits without limit.
    if (isWaiting && _initWaitTimeout > 0 && Time::Real() - _initStartTime > _initWaitTimeout) {
        Log::Warning(fmt::format("{}Initialization timed out after {} seconds", LOG_TAG, ToText(_initWaitTimeout)));
        _initState = InitialisationState::FINISHED;
    }
    return _initState;
}

void InternetTime::OnWake() {
    if (Instance()) {
        Log::Warning(fmt::format("{}Replacing existing singleton", LOG_TAG), this);
        // Here the newcomer wins, unlike in AppOpenCloseEvents. The old owner must go before
        // Instance() is overwritten, as it is found through it.
        Destroy(Instance()->Owner());
    }
    Instance() = this;
    Owner()->KeepAcrossScenes();
    if (_initType == EInitializeType::AWAKE) Init();
}

void InternetTime::OnStart() {
    if (Instance() == this && _initType == EInitializeType::START) Init();
}

void InternetTime::OnFrame() {
    if (Instance() != this || !_isInitialised) return;
    if (_serverTimeSyncTimer > 0) {
        // Clamped to exactly 0, which makes the comparison below reliable. At 0 the outer test
        // stops the countdown until the timer is set again.
        _serverTimeSyncTimer = std::max(0.0f, _serverTimeSyncTimer - Time::UnscaledDelta());
        if (_serverTimeSyncTimer == 0) RequestServerTimeSync();
    }
    // The flag is cleared as it is read, so several requests before this frame lead to one fetch.
    if (std::exchange(_wantServerTimeSync, false)) GetInternetTime();
}

void InternetTime::OnAppPause(bool isPaused) {
    if (isPaused) {
        // Remembered so that a resume call without an earlier pause asks for no sync.
        _wasPaused = true;
    } else if (_wasPaused && _isInitialised) {
        RequestServerTimeSync();
    }
}

}  // namespace TavrinEngine
