/// A new player, who does what the tutorial's hints ask for.
#pragma once

#include <set>
#include <string>

#include "engine/math/Random.h"
#include "ride/tutorial/ControllerFtue.h"

class Driver;

class Pupil {
public:
    enum class Device { Phone, Desktop };

    Pupil(Driver& driver, Device device);

    /// Starts the game and leaves the splash screen.
    void Launch(const std::function<void()>& prepare = {});
    /// On a first launch, answers the questions that come before the tutorial.
    void Enrol();
    /// Plays until the tutorial has reached that state.
    void LearnUntil(eStateFtue state);
    /// Holds a steering control: -1 is left.
    void Steer(int direction, double seconds);

private:
    void Act();
    /// Photographs a hint the first time that it is seen.
    bool Sees(const std::string& hint);
    /// Between lessons a player does not sit still.
    void Fidget();
    void Strike();
    void Throw();
    void Rush();

    Driver& _driver;
    Device _device;
    engine::RandomGenerator _random;
    std::set<std::string> _seen;
};
