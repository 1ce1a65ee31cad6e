/// Watches that every ride ends as the game's rules say, and leaves the best distance that it should.
#pragma once

class Driver;

/// Throws Stuck when the results do not follow the player's death within the death camera's time, when a ride ends
/// while the player still rides the road, when one ride ends twice, or when the best distance stored after a ride is
/// not the longer of the one before and the ride's own, or when a distance mission moved by another distance than the
/// ride's. The driver calls it after each launch.
void WatchRideEnds(Driver& driver);
