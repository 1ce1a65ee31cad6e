// Figures about speed and memory, taken while the bot rides. benchmark.sh runs both scenarios.
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <map>

#include "actors/bike/ActorLogicBike.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"
#include "engine/scene/Frame.h"
#include "playtest/Driver.h"
#include "playtest/Scenarios.h"
#include "playtest/Screens.h"
#include "playtest/Tally.h"

using namespace engine;

namespace {

constexpr int FullSquad = 7;  // the most enemies that engage at once
constexpr size_t FramesAsAWindow = 600;
constexpr size_t FramesAtEachLevel = 240;  // with High and then Medium kept, to compare
constexpr double WarmUpSeconds = 300;
constexpr double YoungRideSeconds = 60;
constexpr double MedianFrameLimit = 20;  // milliseconds, at the quality that a window settles at

/// Frames with a full squad, drawn in one way.
struct Measure {
    std::string way;
    size_t frames = 0;
    std::string keptLevel;  // none for the window's own policy
    std::vector<std::pair<std::string, std::vector<float>>> byQuality;

    std::vector<float>& At(const std::string& quality) {
        if (byQuality.empty() || byQuality.back().first != quality)
            byQuality.emplace_back(quality, std::vector<float>{});
        return byQuality.back().second;
    }
    size_t Count() const {
        size_t count = 0;
        for (const auto& [quality, frames] : byQuality) count += frames.size();
        return count;
    }
};

void KeepLevel(const std::string& name) {
    const std::vector<std::string> names = Quality::Names();
    Quality::SetLevel(static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

std::string QualityName() {
    const QualityLevel& quality = Quality::Current();
    return fmt::format("{} quality, {} sample{}", quality.name, quality.samples, quality.samples == 1 ? "" : "s");
}

int SquadSize() {
    return static_cast<int>(std::ranges::count_if(FindComponents<ActorLogicBike>(), [](Ref<ActorLogicBike> bike) {
        return bike->_pIsAlive() && bike->_pIsMemberOfSquad();
    }));
}

double ResidentMegabytes() {
    size_t pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

/// Gives the vector room for `count` elements, and has every page of that room written once.
template <class T>
void TouchAll(std::vector<T>& values, size_t count) {
    values.resize(count);
    values.clear();
}

void SetDrawing(bool isOn) {
    Frame::On(FramePhase::Draw).Remove(&Graphics::DrawFrame);
    if (isOn) Frame::On(FramePhase::Draw).Add(&Graphics::DrawFrame);
}

}  // namespace

void PlayDrawingBenchmark(Driver& driver) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<double> launchSeconds;
    double waitedSeconds = 0;
    std::vector<float> drawnFrames, retries;
    std::vector<Measure> measures = {{"as a window draws them", FramesAsAWindow},
                                     {"with the quality kept", FramesAtEachLevel, "High"},
                                     {"with the quality kept", FramesAtEachLevel, "Medium"}};
    size_t measure = 0;
    std::string windowKept;              // the quality that the window's policy settled at
    std::optional<size_t> smoothFrames;  // drawn before smoothing was given up
    std::string givenUpIn;               // what was on the screen then
    bool hasWindowQuality = false, isDrawn = true, isRetrying = false, isMeasuring = false;

    // Frames are drawn only while something is being measured; the rest of the ride is fast-forwarded.
    driver.Watch([&] {
        // As a player's window does: start smooth, and give smoothing up once drawn frames keep running late. The
        // launch makes the engine, and with it the quality, so this waits for its first frame.
        if (!std::exchange(hasWindowQuality, true)) return Quality::StartAsWindow();
        const float milliseconds = driver.Results().frameMilliseconds.back();
        const double pacedSeconds = std::max(milliseconds / 1000.0, Driver::FrameSeconds);
        const std::string quality = QualityName();
        if (isDrawn) {
            drawnFrames.push_back(milliseconds);
            // A window waits for the display after a quick frame, so it is the paced time that the policy is told.
            Quality::NoteFrameTime(static_cast<float>(pacedSeconds), static_cast<float>(Driver::FrameSeconds));
            if (!smoothFrames && Quality::Current().samples == 1) {
                smoothFrames = drawnFrames.size();
                givenUpIn = !launchSeconds ? "the launch" : isRetrying ? "a retry's loading" : "a ride";
            }
        }
        if (!launchSeconds) {
            waitedSeconds += pacedSeconds - milliseconds / 1000.0;  // what a window would idle between frames
            if (!IsShowing("Screen_Splash")) return;
            const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
            launchSeconds = taken.count() + waitedSeconds;
        }
        if (isRetrying) retries.back() += static_cast<float>(pacedSeconds);
        if (!isRetrying && IsShowing("Screen_LoadingToGame")) retries.push_back(static_cast<float>(pacedSeconds));
        isRetrying = IsShowing("Screen_LoadingToGame") || (isRetrying && !IsRiding());

        if (isMeasuring) {
            measures[measure].At(quality).push_back(milliseconds);
            if (measures[measure].Count() == measures[measure].frames && ++measure < measures.size()) {
                if (windowKept.empty()) windowKept = QualityName();
                KeepLevel(measures[measure].keptLevel);
            }
        }
        isMeasuring = measure < measures.size() && IsRiding() && SquadSize() >= FullSquad;
        isDrawn = isMeasuring || isRetrying;
        SetDrawing(isDrawn);
    });
    PlayRide(driver);

    Expect(launchSeconds && !retries.empty(), "a launch and a retry; ride for longer");
    if (windowKept.empty()) windowKept = QualityName();
    fmt::print("Launch to the first screen: {:.2f} s\n", *launchSeconds);
    fmt::print("Retry to riding again: {:.2f} s, the slowest of {}\n", std::ranges::max(retries), retries.size());
    for (const Measure& each : measures) {
        for (const auto& [quality, frames] : each.byQuality) {
            fmt::print("Frames with a squad of {}, {}, at {}: median {:.1f} ms, 99th percentile {:.1f} ms, of {}\n",
                       FullSquad, each.way, quality, Percentile(frames, 50), Percentile(frames, 99), frames.size());
        }
    }
    if (smoothFrames) {
        fmt::print("The window gave up smoothing after {} drawn frames, in {}, and kept {}\n", *smoothFrames, givenUpIn,
                   windowKept);
    } else {
        fmt::print("The window kept {} throughout\n", windowKept);
    }
    Expect(measure == measures.size(), "a full squad for long enough to draw every measure; ride for longer");
    const auto& played = measures.front().byQuality.back();
    Expect(played.first == windowKept && Percentile(played.second, 50) <= MedianFrameLimit,
           fmt::format("a median frame of {} ms at most at the quality that a window keeps", MedianFrameLimit));
}

void PlayEnduranceBenchmark(Driver& driver) {
    const auto start = std::chrono::steady_clock::now();
    std::optional<double> warmMegabytes;
    // Frames cost more as a ride goes on and its waves grow, and later rides last longer, so frames are compared
    // at the same age of their rides: the first minute of each.
    std::vector<std::pair<float, float>> youngRideFrames;  // game seconds, milliseconds
    std::optional<double> rideStart;
    // Both records are written before the memory is first measured, so that their own growth is not counted.
    const auto frameCount = static_cast<size_t>(driver.Options().seconds / Driver::FrameSeconds) + 100;
    TouchAll(driver.Results().frameMilliseconds, frameCount);
    TouchAll(youngRideFrames, frameCount);
    driver.Watch([&] {
        if (!warmMegabytes && driver.GameSeconds() >= WarmUpSeconds) warmMegabytes = ResidentMegabytes();
        if (!IsRiding()) {
            rideStart.reset();
            return;
        }
        if (!rideStart) rideStart = driver.GameSeconds();
        if (driver.GameSeconds() - *rideStart < YoungRideSeconds) {
            youngRideFrames.emplace_back(static_cast<float>(driver.GameSeconds()),
                                         driver.Results().frameMilliseconds.back());
        }
    });
    PlayRide(driver);

    Expect(warmMegabytes.has_value(), "more than five minutes of riding");
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("Game time ran {:.0f} times faster than real time\n", driver.GameSeconds() / taken.count());
    fmt::print("Memory growth after the first five minutes: {:.1f} MB\n", ResidentMegabytes() - *warmMegabytes);
    const auto medianBetween = [&](double from, double to) {
        std::vector<float> frames;
        for (const auto& [seconds, milliseconds] : youngRideFrames) {
            if (seconds >= from && seconds < to) frames.push_back(milliseconds);
        }
        return frames.empty() ? 0.0 : Percentile(frames, 50);
    };
    const double end = driver.GameSeconds(), quarter = (end - WarmUpSeconds) / 4;
    fmt::print(
        "Median frame in the first minute of a ride: {:.3f} ms in the first quarter after warming up, "
        "{:.3f} ms in the last\n",
        medianBetween(WarmUpSeconds, WarmUpSeconds + quarter), medianBetween(end - quarter, end + 1));
}
