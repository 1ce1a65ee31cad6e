/// Watches that a ride never turns dull.
#pragma once

class Driver;

/// Throws Stuck when the player rides too long with nothing to meet, or without an enemy winding up an attack.
void RequireEncounters(Driver& driver);
