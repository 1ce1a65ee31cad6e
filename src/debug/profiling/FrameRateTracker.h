/// Counts frames over a period of real time.
#pragma once

namespace TavrinEngine {

class FrameRateTracker {
public:
    static constexpr float MEASURE_PERIOD_DEFAULT = 0.5f;

    explicit FrameRateTracker(float measurePeriod = MEASURE_PERIOD_DEFAULT)
        : _measurePeriod(measurePeriod > 0 ? measurePeriod : MEASURE_PERIOD_DEFAULT) {}

    void Reset();
    /// Once in each frame.
    void Update();
    /// The last period's frames over its nominal length.
    float _pCurrentFps() const { return _currentFps; }

private:
    void BeginPeriod();

    float _measurePeriod;  // seconds
    int _frameCounter = 0;
    float _nextMeasureTime = 0;
    float _currentFps = 0;
};

}  // namespace TavrinEngine
