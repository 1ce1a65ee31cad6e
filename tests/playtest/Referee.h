/// Watches, in every ride, that what the player does has the effect that a player would see.
#pragma once

#include <string>

class Driver;

/// How often each rule was put to the test, over the whole run.
struct Refereed {
    int swordHits = 0;            // frames in which the player's sword landed
    int harmfulBlows = 0;         // of those, the frames in which an enemy was hurt
    int swingsAlongside = 0;      // strokes begun with an enemy alongside
    int specialsNearEnemies = 0;  // special attacks whose blades swept over an enemy
    int trafficDriving = 0;       // vehicles of traffic seen to drive
    int healthPickups = 0;        // health picked up while hurt
    int otherPickups = 0;         // stars, energy and studs picked up with room for them
    int starsThrown = 0;

    /// "N sword hits, N swings at an enemy alongside, ...".
    std::string Text() const;
    /// The harmful blows aside, which follow from the rest.
    bool HasTestedEveryRule() const;
};

/// Throws Stuck when the player's sword lands again and again and hurts nobody, or takes other than what the sword
/// and its cards give, or swings again and again at an enemy alongside and misses; when special attacks that swept
/// their blades over an enemy hurt nobody, again and again; when a pickup gives nothing where
/// there is room for what it holds; when a star thrown leaves as many in the pouch; or when traffic that should
/// drive stands still, vehicle after vehicle. The driver calls it after each launch.
void Referee(Driver& driver);
const Refereed& RefereedSoFar();
