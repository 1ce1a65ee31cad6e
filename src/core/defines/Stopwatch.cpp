/*
 * Banks the time at each stop and adds the current stretch on demand: 10 seconds banked and a
 * start 4 seconds ago read as 14000 ms.
 */
#include "core/defines/Stopwatch.h"

#include "engine/base/Clock.h"

void Stopwatch::Start() {
    if (!IsRunning()) _startedAt = engine::Clock::RealSeconds();
}

void Stopwatch::Stop() {
    // Has to precede the reset, because `ElapsedSeconds` needs `_startedAt` to count the current
    // stretch.
    _banked = ElapsedSeconds();
    _startedAt.reset();
}

int64_t Stopwatch::ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000); }

double Stopwatch::ElapsedSeconds() const {
    return _banked + (_startedAt ? engine::Clock::RealSeconds() - *_startedAt : 0);
}
