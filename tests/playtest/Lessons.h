/// Watches that the tutorial teaches each lesson in its order, and moves on only once the player has done what the
/// lesson asks.
#pragma once

class Driver;

/// Throws Stuck when a lesson is jumped over or taught out of order, when a lesson's hint never shows, or when a
/// lesson ends before the player has done what it asks or before its time is up. The driver calls it after each
/// launch; a ride that resumes the tutorial starts at the lesson that was saved.
void WatchLessons(Driver& driver);
