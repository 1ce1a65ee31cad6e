/// What a playtest reports in its last line.
#pragma once

#include <set>
#include <string>
#include <vector>

struct Summary {
    // Kept by the driver.
    bool ok = true;
    double gameSeconds = 0;
    double wallSeconds = 0;
    int errors = 0;
    int warnings = 0;
    std::vector<float> frameMilliseconds;

    // Kept by whatever watches the game.
    int rides = 0;
    double distance = 0;
    int kills = 0;
    int hitsTaken = 0;
    int studs = 0;
    std::set<std::string> screens;

    std::string ToJson() const;
};

/// 0 without values.
double Percentile(std::vector<float> values, size_t percent);
