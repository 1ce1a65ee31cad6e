/// What a playtest reports in its last line.
#pragma once

#include <set>
#include <string>
#include <vector>

/// What a bot saw of one ride, to hold against what the game recorded of it.
struct RideSeen {
    double distance = 0;
    int swordHits = 0;
    int healthPickups = 0;
    int starsThrown = 0;
    bool hasEnded = false;
};

struct Summary {
    // Kept by the driver.
    bool ok = true;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int errors = 0;
    int warnings = 0;
    std::vector<float> frameMilliseconds;       // every frame
    std::vector<float> drawnFrameMilliseconds;  // the frames that drew a picture
    double peakAnonymousMegabytes = 0;          // the most anonymous memory seen at the end of a frame

    // Kept by whatever watches the game.
    int rides = 0;
    double distance = 0;
    int kills = 0;           // enemies that the player killed
    int deathsByOthers = 0;  // enemies that something else killed: traffic, a fall, their own squad
    int hitsTaken = 0;       // times that the player's health fell
    int studs = 0;
    std::set<std::string> screens;
    std::vector<RideSeen> ridesSeen;  // not printed

    /// Reads how much anonymous memory the process holds now, and keeps the peak.
    void SampleAnonymousMemory();
    std::string ToJson() const;
};

/// 0 without values.
double Percentile(std::vector<float> values, size_t percent);
