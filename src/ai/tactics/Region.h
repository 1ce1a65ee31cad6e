/// The parts of a formation. A rider may only make the kind of attack that belongs to its region.
#pragma once

namespace Region {
enum : int { NONE, MELEE, RANGED, OBSTACLE };
}
