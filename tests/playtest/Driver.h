/// Runs the real game frame by frame, and acts on it through input events and the display's size alone; what it writes
/// before a launch is in SetUp.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/Engine.h"
#include "engine/math/Vector.h"
#include "engine/platform/Key.h"
#include "playtest/Summary.h"

struct PlaytestOptions {
    uint32_t seed = 1;
    double seconds = 60;
    std::filesystem::path profile;  // a temporary one when empty
    std::filesystem::path shots;
    int width = 0;  // headless when 0
    int height = 0;
    bool drawsShotsOnly = false;
    bool isIdle = false;
    // What a ride aims at, to watch one thing in play.
    std::string bike;  // its place in the showroom, or its id
    std::string card;
    std::string area;
    std::string wave;  // of enemies
    // Where the tour stops.
    std::string screen;
};

/// Ends a scenario as failed.
struct Stuck : std::runtime_error {
    using runtime_error::runtime_error;
};

inline void Expect(bool condition, const std::string& expectation) {
    if (!condition) throw Stuck("Expected: " + expectation);
}

class Driver {
public:
    static constexpr double FrameSeconds = 1.0 / 60;

    /// Throws start-up's refusal, as the game would show it, when the data has a mistake.
    Driver(PlaytestOptions options, Summary& summary);
    ~Driver();

    /// Starts the game, after quitting it if it runs. `prepare` may fill the profile before the first scene loads.
    void Launch(const std::function<void()>& prepare = {});
    /// The game has asked to quit.
    bool HasQuit() const;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Throws Stuck, naming what was awaited, when the condition still fails after that much game time.
    void WaitUntil(const std::string& what, const std::function<bool()>& condition, double maxSeconds = 30);
    /// Runs after every frame until the game is restarted.
    void Watch(std::function<void()> watcher) { _watchers.push_back(std::move(watcher)); }
    /// Throws Stuck whenever the measure keeps one value for that much game time.
    void RequireProgress(std::string what, std::function<double()> measure, double maxSeconds);

    // Each steps the frames that the gesture takes. Points are pixels from the bottom left.
    void Tap(engine::Vector2 point);
    void Swipe(engine::Vector2 from, engine::Vector2 to, double seconds = 0.15);
    void Press(engine::Key key);
    /// Minimises the window and restores it.
    void Interrupt();
    /// Turns the screen between landscape and portrait, as a turned phone or a window manager does: the display
    /// device takes the new size, and the game finds it on its next frame.
    void Turn();

    /// With --shots, saves the picture as "NNN-name.png".
    void Shot(const std::string& name);
    /// From the next launch on, the game mixes its sound as speakers would play it, for Loudness to measure.
    void Listen() { _isListening = true; }
    /// The loudest sample of the mix while the action is done, and for half a second after; 0 to 1.
    float Loudness(const std::function<void()>& action);

    double GameSeconds() const { return _summary.gameSeconds; }
    /// True until --seconds of game time have been played since the launch, or since the clock was restarted.
    bool HasTimeLeft() const { return GameSeconds() - _clockStart < _options.seconds - FrameSeconds / 2; }
    /// For what comes before the part of a scenario that --seconds measures.
    void RestartTheClock() { _clockStart = GameSeconds(); }
    const PlaytestOptions& Options() const { return _options; }
    Summary& Results() { return _summary; }

private:
    engine::Options Devices() const;
    void CountProblems();
    void RecordScreens();

    PlaytestOptions _options;
    Summary& _summary;
    bool _isProfileTemporary;
    std::unique_ptr<engine::Engine> _game;
    std::vector<std::function<void()>> _watchers;
    int _shotCount = 0;
    bool _isFrameDrawn = false;
    bool _isListening = false;
    double _clockStart = 0;
    std::chrono::steady_clock::time_point _memorySampledAt;
};
