/*
 * Counts updates until real time passes the end of the period, then publishes the rate and starts
 * over.
 */
#include "debug/profiling/FrameRateTracker.h"

#include "engine/scene/Time.h"

namespace TavrinEngine {

void FrameRateTracker::Reset() {
    _currentFps = 0;
    BeginPeriod();
}

void FrameRateTracker::Update() {
    _frameCounter++;
    if (engine::Time::Real() <= _nextMeasureTime) return;
    // 30 frames in a period of 0.5 s give 60.
    _currentFps = _frameCounter / _measurePeriod;
    BeginPeriod();
}

void FrameRateTracker::BeginPeriod() {
    _frameCounter = 0;
    _nextMeasureTime = engine::Time::Real() + _measurePeriod;
}

}  // namespace TavrinEngine
