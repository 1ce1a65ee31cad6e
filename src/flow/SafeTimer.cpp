/*
 * Counts unscaled frame time for named timers and keeps the totals in the save-data store. One
 * updater component hands each frame's delta to the running timers, which gather it in memory
 * until the store's save event moves it into the stored value. Two shared flags, set when the
 * application opens and closes, decide whether a frame's delta counts at all. StaticInit must run
 * first, as it connects the save event and creates the updater.
 */
#include "flow/SafeTimer.h"

#include "core/text/TextUtils.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace TavrinEngine {

using SaveData::SaveDataFacade;

namespace {

constexpr char GroupId[] = "SAFETIMER";

struct Statics {
    std::vector<Ref<SafeTimer>> _timers;
    bool _wasAppJustResumed = false;
    bool _isAppClosed = false;
    Ref<SafeTimer::Updater> _updater;
};

const std::vector<Ref<SafeTimer>>& LiveTimers() {
    std::erase(Global<Statics>()._timers, nullptr);
    return Global<Statics>()._timers;
}

}  // namespace

void SafeTimer::Updater::OnWake() {
    if (Global<Statics>()._updater) {
        Log::Error("[SafeTimer] Updater: Singleton instance already exists", this);
        return Destroy(this);
    }
    Global<Statics>()._updater = this;
    Owner()->KeepAcrossScenes();
}

void SafeTimer::Updater::OnFrame() {
    // A surplus updater fails this test, so no frame is counted twice.
    if (Global<Statics>()._updater == this) StaticUpdate(Time::UnscaledDelta());
}

void SafeTimer::StaticInit() {
    SaveDataFacade::_pOnSave().Add(&SaveTimers);
    SceneObject::Create("SafeTimersUpdater")->AddComponent<Updater>();
}

void SafeTimer::IncrementTimers(float dt) {
    if (Global<Statics>()._isAppClosed) return;
    // The frame after an opening carries the time spent away.
    if (std::exchange(Global<Statics>()._wasAppJustResumed, false)) return;
    for (const Ref<SafeTimer> timer : LiveTimers()) {
        if (timer->_pIsRunning()) timer->AddTime(dt);
    }
}

void SafeTimer::SaveTimers() {
    for (const Ref<SafeTimer> timer : LiveTimers()) timer->SaveTime();
}

void SafeTimer::CheckAddClosedForPopupTime(float seconds) {
    for (const Ref<SafeTimer> timer : LiveTimers()) {
        if (!timer->_pauseForPopups && timer->_pIsRunning()) timer->AddTime(seconds);
    }
}

void SafeTimer::OnAppOpen(std::optional<TimeSpan> closedForPopup) {
    Global<Statics>()._isAppClosed = false;
    Global<Statics>()._wasAppJustResumed = true;
    // The next frame's delta is dropped, so time behind a popup is credited here instead: 12
    // seconds closed add 12 to each running timer that does not pause for popups.
    if (closedForPopup) CheckAddClosedForPopupTime(static_cast<float>(closedForPopup->TotalSeconds()));
}

void SafeTimer::OnAppClose() { Global<Statics>()._isAppClosed = true; }

SafeTimer::SafeTimer(std::string timerID, bool paused, bool pauseForPopups)
    : _timerID(std::move(timerID)),
      _pauseForPopups(pauseForPopups),
      _savedTime(Utils::MakeSafeIDStr(_timerID), SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, 0.0f, GroupId),
      _isPaused(Utils::MakeSafeIDStr(_timerID) + "_PAUSED", SaveDataFacade::GetBool, SaveDataFacade::SetBool, paused,
                GroupId) {
    Global<Statics>()._timers.push_back(this);
}

void SafeTimer::Reset(bool andPause) {
    ResetTime();
    _pIsPaused(andPause);
}

void SafeTimer::ResetTime() {
    _pSavedTime(0);
    _timeSinceSave = 0;
}

void SafeTimer::SaveTime() {
    // Store the sum before zeroing the rest: 100 stored and 5 gathered become 105 and 0, and the
    // total reads the same throughout.
    _pSavedTime(_pTimeSecs());
    _timeSinceSave = 0;
}

}  // namespace TavrinEngine
