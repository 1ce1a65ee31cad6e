/// A named timer of the time spent in the application, which survives restarts.
#pragma once

#include "engine/scene/Component.h"
#include "savedata/values/SaveDataValue.h"

namespace TavrinEngine {

/// It counts unscaled time, and writes it whenever the save-data store saves.
class SafeTimer : public engine::Object {
public:
    /// The one component that advances all timers.
    class Updater : public engine::Component {
        void OnWake() override;
        void OnFrame() override;
    };

    /// Once, before the first scene.
    static void StaticInit();
    static void StaticUpdate(float dt) { IncrementTimers(dt); }
    static void IncrementTimers(float dt);
    static void SaveTimers();
    static void CheckAddClosedForPopupTime(float seconds);
    /// The application connects this to its opening event, with the time spent closed if a popup was the cause.
    static void OnAppOpen(std::optional<engine::TimeSpan> closedForPopup);
    /// And this to its closing event: frames go on while a window is minimised, and must not count.
    static void OnAppClose();

    /// `paused` applies only while nothing is stored under that id.
    SafeTimer(std::string timerID, bool paused, bool pauseForPopups);
    SafeTimer(const SafeTimer&) = delete;

    float _pTimeSecs() const { return _pSavedTime() + _timeSinceSave; }
    engine::TimeSpan _pTimeSpan() const { return engine::TimeSpan::FromSeconds(_pTimeSecs()); }
    float _pSavedTime() const { return _savedTime._pValue(); }
    void _pSavedTime(float seconds) { _savedTime._pValue(seconds); }
    bool _pIsPaused() const { return _isPaused._pValue(); }
    void _pIsPaused(bool isPaused) { _isPaused._pValue(isPaused); }
    bool _pIsRunning() const { return !_pIsPaused(); }
    std::string _pLogTag() const { return "[SafeTimer:" + _timerID + "] "; }

    void Pause() { _pIsPaused(true); }
    void Resume() { _pIsPaused(false); }
    void Reset(bool andPause);
    void ResetTime();
    /// Also while paused.
    void AddTime(float seconds) { _timeSinceSave += seconds; }
    void SaveTime();

private:
    std::string _timerID;
    bool _pauseForPopups = false;
    float _timeSinceSave = 0;
    SaveData::SaveDataValue<float> _savedTime;
    SaveData::SaveDataValue<bool> _isPaused;
};

}  // namespace TavrinEngine
