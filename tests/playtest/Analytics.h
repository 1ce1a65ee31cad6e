/// Checks what a played session left in the analytics journal.
#pragma once

#include <string>
#include <vector>

#include "playtest/Summary.h"

/// Throws Stuck unless both services were told of exactly these events, in this order and with all their parameters,
/// and the rides are numbered from 1. Steering events, which every loaded ride sends, are passed over.
void ExpectAnalytics(const std::vector<std::string>& events);
/// Throws Stuck unless both services heard, in the end event of each ride that ended, what the bot saw of that ride:
/// its distance, sword hits, health pickups and stars thrown.
void ExpectRideRecords(const std::vector<RideSeen>& rides);
