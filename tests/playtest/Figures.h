/// Reads the figures that the screens show, and holds each against what happened in the ride.
#pragma once

class Driver;

/// Throws Stuck when the ride's screen shows another distance than the one ridden so far, when the results, once
/// counted, show another distance than the one ridden, other studs than the ride paid or another wallet than the player
/// holds, or when the leaderboard shows another best than the stored one. The driver calls it after each launch.
void WatchFigures(Driver& driver);
