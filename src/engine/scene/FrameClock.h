/// The state behind Time, which only the frame advances.
#pragma once

namespace engine {

struct FrameClock {
    /// Keeps sums of rounded frame times from missing a deadline by a whole frame.
    static constexpr double Tolerance = 1e-6;

    void BeginFrame(double seconds);
    /// Advances the fixed clock if a step is due.
    bool BeginFixedStep();

    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedStep = 0.02f;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
