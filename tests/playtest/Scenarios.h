/// The scenarios, each in a file of its own in scenarios/. One launches the game, plays, and throws when it fails.
#pragma once

#include <string_view>

class Driver;

void PlayCareer(Driver& driver);
void PlayDrawingBenchmark(Driver& driver);
void PlayEnduranceBenchmark(Driver& driver);
void PlayFirstLaunch(Driver& driver);
void PlayMonkey(Driver& driver);
void PlayTour(Driver& driver);
void PlayTutorialResume(Driver& driver);
void PlayRide(Driver& driver);

// The two views own no text, so a row must be built from strings that outlive the table, as
// literals do.
struct Scenario {
    std::string_view name;
    std::string_view description;
    // A plain function pointer keeps the row usable in a constexpr table; a lambda with captures
    // would not convert to it.
    void (*play)(Driver&);
};

// Declaring a function above does not list it: a scenario is in the table once a row here points
// at it. Being constexpr at namespace scope, the array has internal linkage, so several sources
// may include it.
constexpr Scenario Scenarios[] = {
    {"first-launch", "a new player's first session, by touch alone", PlayFirstLaunch},
    {"tutorial-resume", "the tutorial by keyboard, quitting in the middle of each step", PlayTutorialResume},
    {"career", "rides with cards won from bags and equipped in the garage, their rewards, a restart; on a new profile",
     PlayCareer},
    {"ride", "a bot steers and fights, retrying after each death", PlayRide},
    {"tour", "every screen that a button leads to, pressing its buttons", PlayTour},
    {"monkey", "random taps, swipes, keys, pauses and back presses", PlayMonkey},
    {"drawing", "a ride that times the launch, retries and frames with a full squad; use --render",
     PlayDrawingBenchmark},
    {"endurance", "a long ride that watches memory and frame times", PlayEnduranceBenchmark},
};
