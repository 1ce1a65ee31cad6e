/// The frame's clocks, in seconds.
#pragma once

namespace engine::Time {

constexpr float MaxDelta = 0.1f;

/// Scaled length of this frame; inside a fixed step, the step's length.
float Delta();
float UnscaledDelta();
/// Scaled game time at the start of this frame; inside a fixed step, that step's time.
float Now();
float UnscaledNow();
/// Real time since start-up, always above 0.
float Real();
/// Constant through a frame.
int FrameCount();

float Scale();
/// Takes effect from the next frame. Negative values count as 0.
void SetScale(float scale);

float FixedStep();
void SetFixedStep(float seconds);
bool InFixedStep();
/// How far this frame lies between the last fixed step and the next, 0 to 1.
float FixedFraction();

}  // namespace engine::Time
