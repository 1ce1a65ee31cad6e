/*
 * Advances the game's clocks and answers the Time functions from one global FrameClock. BeginFrame
 * must come first, as BeginFixedStep compares against the time it sets. BeginFixedStep must then
 * be repeated until it returns false, since that clears the flag that makes Delta and Now answer
 * for a step.
 */
#include "engine/scene/Time.h"

#include "engine/base/Clock.h"
#include "engine/base/Global.h"
#include "engine/math/Scalar.h"
#include "engine/scene/FrameClock.h"

namespace engine {
namespace {

constexpr float MinFixedStep = 0.0001f;

FrameClock& TheClock() { return Global<FrameClock>(); }

}  // namespace

void FrameClock::BeginFrame(double seconds) {
    const double capped = std::clamp<double>(seconds, 0, Time::MaxDelta);
    unscaledDelta = static_cast<float>(capped);
    delta = unscaledDelta * scale;
    unscaledTime += capped;
    time += capped * scale;
    ++frameCount;
}

bool FrameClock::BeginFixedStep() {
    // With a step of 0.02 and time 50 ms ahead, steps end at 0.02 and 0.04, and FixedFraction is
    // then 0.5. A scale of 0 makes delta 0, so no step runs.
    inFixedStep = delta > 0 && fixedTime + fixedStep <= time + Tolerance;
    if (inFixedStep) fixedTime += fixedStep;
    return inFixedStep;
}

namespace Time {

float Delta() { return InFixedStep() ? FixedStep() : TheClock().delta; }
float UnscaledDelta() { return TheClock().unscaledDelta; }
float Now() { return static_cast<float>(InFixedStep() ? TheClock().fixedTime : TheClock().time); }
float UnscaledNow() { return static_cast<float>(TheClock().unscaledTime); }
float Real() { return static_cast<float>(Clock::RealSeconds()); }
int FrameCount() { return TheClock().frameCount; }
float Scale() { return TheClock().scale; }
void SetScale(float scale) { TheClock().scale = scale > 0 ? scale : 0; }
float FixedStep() { return TheClock().fixedStep; }
void SetFixedStep(float seconds) { TheClock().fixedStep = seconds > MinFixedStep ? seconds : MinFixedStep; }
bool InFixedStep() { return TheClock().inFixedStep; }
float FixedFraction() { return Clamp01(static_cast<float>(TheClock().time - TheClock().fixedTime) / FixedStep()); }

}  // namespace Time
}  // namespace engine
