/*
 * Gives the date and the time since start-up, either from the system or from a count of simulated
 * seconds that Advance moves. The date is the unadjusted time plus a stored adjustment, whereas
 * RealSeconds leaves the adjustment out and so never jumps when the date is set.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <ctime>

#include "engine/base/Options.h"

namespace engine::Clock {

namespace {

struct ClockState {
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    double simulatedSeconds = 0;
    TimeSpan adjustment;
    std::optional<TimeSpan> zoneOffset;
};

constexpr double StartUpSeconds = 0.001;

ClockState& State() { return Global<ClockState>(); }

DateTime UnadjustedNow() {
    if (CurrentOptions().simulatedClock) {
        return DateTime(2026, 1, 15, 12, 0, 0, DateTimeKind::Utc).AddSeconds(State().simulatedSeconds);
    }
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count());
}

}  // namespace

DateTime UtcNow() { return UnadjustedNow() + State().adjustment; }

DateTime Now() { return UtcNow().ToLocalTime(); }

TimeSpan ZoneOffset(DateTime utc) {
    // A zone set by hand wins over both clocks; otherwise the simulated one is at UTC, and the
    // real one asks the system for the offset at that moment, summer time included.
    if (State().zoneOffset) return *State().zoneOffset;
    if (CurrentOptions().simulatedClock) return {};
    const auto moment = static_cast<std::time_t>((utc - DateTime::UnixEpoch()).TotalSeconds());
    std::tm local{};
    localtime_r(&moment, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

double RealSeconds() {
    const ClockState& state = State();
    if (CurrentOptions().simulatedClock) return StartUpSeconds + state.simulatedSeconds;
    return StartUpSeconds + std::chrono::duration<double>(std::chrono::steady_clock::now() - state.start).count();
}

void Advance(double seconds) { State().simulatedSeconds += seconds; }

// Measured from the unadjusted time, so a second call replaces the first adjustment instead of
// adding to it.
void SetUtcNow(DateTime utc) { State().adjustment = utc - UnadjustedNow(); }

void SetZoneOffset(TimeSpan offset) { State().zoneOffset = offset; }

}  // namespace engine::Clock
