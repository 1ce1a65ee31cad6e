/// Watches that a ride never turns dull.
#pragma once

class Driver;

/// Throws Stuck when the player rides too long with nothing to meet or no enemy in sight, or when enemies ride on the
/// screen within reach of their swords for long without one winding up an attack.
void RequireEncounters(Driver& driver);
