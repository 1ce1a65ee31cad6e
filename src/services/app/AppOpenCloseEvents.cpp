/*
 * Turns a component's life cycle into opening and closing events and measures how long the
 * application is open. Start and resume lead to OnAppOpened; pause, quit and destruction lead to
 * OnAppClosed. Two flags in a shared record let an opening through only if the last event was not
 * an opening, and likewise for closings. Frames add to two counters, one of which moves into the
 * stored total at each save. Since flags, counters and events are not members of the component,
 * they do not go with it.
 */
#include "services/app/AppOpenCloseEvents.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/AppEvents.h"
#include "engine/scene/Time.h"
#include "savedata/prefs/PlayerPrefsValue.h"
#include "savedata/store/SaveDataFacade.h"
#include "services/app/InternetTime.h"

using namespace engine;

namespace TavrinEngine {

namespace {

// Stands for "never closed": it is the stored value's default, so a first launch has no closing
// time.
constexpr DateTime INVALID_APP_CLOSED_TIME = DateTime::MinValue();

struct Statics {
    Ref<AppOpenCloseEvents> _instance;
    PlayerPrefsValue<DateTime> _appClosedTime{"AOCE_ACT", PlayerPrefsUtils::GetDateTime, PlayerPrefsUtils::SetDateTime,
                                              INVALID_APP_CLOSED_TIME};
    PlayerPrefsValue<float> _savedAppOpenLength{"AOCE_SAOL", KeyValueStore::GetFloat, KeyValueStore::SetFloat, 0.0f,
                                                true};
    // Open time that the stored total does not yet contain; OnSave moves it there.
    float _appOpenLengthSinceSave = 0;
    // Starts again at 0 with each opening, and a save leaves it alone.
    float _lengthSinceOpening = 0;
    bool _wasJustResumed = false;
    // Both flags start false, so the first call of either kind passes. After that exactly one is
    // true between events.
    bool _hasHandledAppOpen = false;
    bool _hasHandledAppClose = false;
    bool _isClosedForPopup = false;
    bool _isRaising = false;  // the flags change after the event, so a listener could otherwise raise it again
    Event<> _onAppOpen;
    Event<> _onAppClose;
};

Statics& State() { return Global<Statics>(); }

// While the listeners run, a further opening or closing is dropped, not put off until later.
void Raise(const Event<>& event) {
    State()._isRaising = true;
    Guarded(State()._instance, event);
    State()._isRaising = false;
}

}  // namespace

Ref<AppOpenCloseEvents> AppOpenCloseEvents::_pInstance() { return State()._instance; }

void AppOpenCloseEvents::EnsureInstance() {
    // While quitting there may be no instance, yet the subscribing getters still return a usable
    // event, as it belongs to the record.
    if (_pInstance() || AppEvents::IsQuitting()) return;
    SceneObject::Create("AppOpenCloseEvents")->AddComponent<AppOpenCloseEvents>();
}

Event<>& AppOpenCloseEvents::_pOnAppOpen() {
    EnsureInstance();
    return _onAppOpen();
}

Event<>& AppOpenCloseEvents::_pOnAppClose() {
    EnsureInstance();
    return _onAppClose();
}

Event<>& AppOpenCloseEvents::_onAppOpen() { return State()._onAppOpen; }
Event<>& AppOpenCloseEvents::_onAppClose() { return State()._onAppClose; }
bool AppOpenCloseEvents::_pHasHandledAppOpen() { return State()._hasHandledAppOpen; }
bool AppOpenCloseEvents::_pHasHandledAppClose() { return State()._hasHandledAppClose; }
bool AppOpenCloseEvents::_pHasAppClosedTime() { return State()._appClosedTime._pValue() != INVALID_APP_CLOSED_TIME; }

// Ask _pHasAppClosedTime first: without a closing the span would run from the earliest date there
// is.
TimeSpan AppOpenCloseEvents::_pAppClosedTimeSpan() {
    return InternetTime::_pFallbackNow() - State()._appClosedTime._pValue();
}

float AppOpenCloseEvents::_pAppOpenLength() { return _pSavedAppOpenLength() + State()._appOpenLengthSinceSave; }
float AppOpenCloseEvents::_pSavedAppOpenLength() { return State()._savedAppOpenLength._pValue(); }
void AppOpenCloseEvents::_pSavedAppOpenLength(float seconds) { State()._savedAppOpenLength._pValue(seconds); }
float AppOpenCloseEvents::_pLengthSinceOpening() { return State()._lengthSinceOpening; }
bool AppOpenCloseEvents::_pClosedForPopup() { return State()._isClosedForPopup; }

void AppOpenCloseEvents::OnAppOpened(bool checkPopup) {
    Statics& state = State();
    if (state._hasHandledAppOpen || state._isRaising) return;
    state._wasJustResumed = true;
    state._lengthSinceOpening = 0;
    // Listeners read this flag during the event, so it is cleared only after Raise. The opening at
    // start passes false and drops any earlier value.
    state._isClosedForPopup = checkPopup && state._isClosedForPopup;
    Raise(state._onAppOpen);
    state._isClosedForPopup = false;
    // Set after the event, so a listener that asks _pHasHandledAppOpen meanwhile still gets false.
    // AppSessionEvents relies on this order.
    state._hasHandledAppOpen = true;
    state._hasHandledAppClose = false;
}

void AppOpenCloseEvents::OnAppClosed(bool checkPopup) {
    Statics& state = State();
    if (state._hasHandledAppClose || state._isRaising) return;
    state._isClosedForPopup = checkPopup && CheckClosingForPopup();
    state._appClosedTime._pValue(InternetTime::_pFallbackNow());  // first, so that the listeners' flush includes it
    Raise(state._onAppClose);
    state._hasHandledAppClose = true;
    state._hasHandledAppOpen = false;
}

void AppOpenCloseEvents::OnWake() {
    if (_pInstance()) {
        Log::Error(fmt::format("{}Singleton instance already exists", LOG_TAG), this);
        return Destroy(this);
    }
    State()._instance = this;
    Owner()->KeepAcrossScenes();
    SaveData::SaveDataFacade::_pOnSave().Add(this, &AppOpenCloseEvents::OnSave);
}

void AppOpenCloseEvents::OnStart() {
    if (IsLive()) OnAppOpened(false);
}

void AppOpenCloseEvents::OnFrame() {
    if (!IsLive() || _pHasHandledAppClose()) return;
    // The frame after an opening carries the time spent away.
    if (std::exchange(State()._wasJustResumed, false)) return;
    // Unscaled time, so a slowed or halted game clock does not shorten the open time.
    State()._appOpenLengthSinceSave += Time::UnscaledDelta();
    State()._lengthSinceOpening += Time::UnscaledDelta();
}

void AppOpenCloseEvents::OnAppPause(bool isPaused) { isPaused ? OnAppClosed(true) : OnAppOpened(true); }

// A quit after a pause changes nothing: the closing is already handled, and the stored time stays
// that of the pause.
void AppOpenCloseEvents::OnAppQuit() { OnAppClosed(false); }

void AppOpenCloseEvents::OnDestroy() {
    // A duplicate destroyed by OnWake also comes through here; its id differs, so it neither
    // clears the instance nor closes the application.
    if (State()._instance.Id() != InstanceId()) return;
    // Cleared before the closing, so listeners already find no instance.
    State()._instance = nullptr;
    OnAppClosed(false);
}

void AppOpenCloseEvents::OnSave() {
    // Write first, then reset: with 100 s stored and 5 s since, 105 is saved and the total stays
    // 105. The other way round the 5 s would be lost.
    _pSavedAppOpenLength(_pAppOpenLength());
    State()._appOpenLengthSinceSave = 0;
}

}  // namespace TavrinEngine
