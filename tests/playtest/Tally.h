/// Counts what happens in the rides, for the summary.
#pragma once

class Driver;

/// Keeps the rides, distance, kills, hits taken and studs. The driver calls it after each launch.
void TallyRides(Driver& driver);
/// The player is on a bike, in a ride that is running.
bool IsRiding();
