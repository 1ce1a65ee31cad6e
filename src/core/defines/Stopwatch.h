/// Adds up the real time for which it runs.
#pragma once

#include <cstdint>
#include <optional>

class Stopwatch {
public:
    /// Runs on from the time it has.
    void Start();
    void Stop();
    /// Stops it at zero.
    void Reset() { *this = {}; }
    bool IsRunning() const { return _startedAt.has_value(); }
    int64_t ElapsedMilliseconds() const;

private:
    double ElapsedSeconds() const;

    double _banked = 0;  // seconds
    std::optional<double> _startedAt;
};
