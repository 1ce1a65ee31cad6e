/// Poses and plays the clips of a clip player. An empty state name means the default clip.
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/math/Curve.h"

namespace Extensions {

// These two leave every clip stopped.
void SetToFirstFrameOfAnim(engine::Ref<engine::ClipPlayer> animation, std::string_view stateName = {});
void SetToLastFrameOfAnim(engine::Ref<engine::ClipPlayer> animation, std::string_view stateName = {});
void RewindAndPlay(engine::Ref<engine::ClipPlayer> animation, std::string_view stateName = {});

/// A routine that plays the default clip in real time. A looping clip never completes.
engine::Routine PlayUnscaledTime(engine::Ref<engine::ClipPlayer> animation, std::function<void()> onComplete = nullptr);

// 0 for a curve that is missing or has no keys.
float StartTime(const engine::Curve* curve);
float EndTime(const engine::Curve* curve);

}  // namespace Extensions

namespace Extensions_QXVPTM {

/// Freezes the objects at that point of the clip: 0 is its start and 1 its end.
void SetNormalisedTime(engine::Ref<engine::ClipPlayer> animation, float normalisedTime,
                       std::string_view stateName = {});
void Reset(engine::Ref<engine::ClipPlayer> animation, std::string_view stateName = {});
void SetToEnd(engine::Ref<engine::ClipPlayer> animation, std::string_view stateName = {});

}  // namespace Extensions_QXVPTM
