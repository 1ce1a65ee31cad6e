/// The device's clock. The simulated one starts at a fixed date, in UTC, and moves only with the frames.
#pragma once

#include "engine/base/DateTime.h"

namespace engine::Clock {

DateTime UtcNow();
/// Local time.
DateTime Now();
/// How far local time is ahead of UTC at that moment.
TimeSpan ZoneOffset(DateTime utc = UtcNow());
/// Since start-up; always above 0, and unaffected by changes of the date.
double RealSeconds();

/// Moves the simulated clock on; the real one ignores it.
void Advance(double seconds);
/// Sets the date as a user might; the clock runs on from there.
void SetUtcNow(DateTime utc);
void SetZoneOffset(TimeSpan offset);

}  // namespace engine::Clock
