/// The scenarios, each in a file of its own in scenarios/. One launches the game, plays, and throws when it fails.
#pragma once

#include <string_view>

class Driver;

void PlayMonkey(Driver& driver);

struct Scenario {
    std::string_view name;
    std::string_view description;
    void (*play)(Driver&);
};

constexpr Scenario Scenarios[] = {
    {"monkey", "random taps, swipes, keys, pauses and back presses", PlayMonkey},
};
