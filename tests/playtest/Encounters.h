/// Watches that a ride never turns dull.
#pragma once

class Driver;

/// Throws Stuck when the player rides too long with nothing to meet, no enemy in sight or none coming within reach of
/// its sword; when enemies ride on the screen within reach of their swords for long without one winding up an attack;
/// or when swordsmen wind up for long without one striking.
void RequireEncounters(Driver& driver);
