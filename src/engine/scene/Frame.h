/// The moments of a frame at which the engine's modules do their work.
#pragma once

#include "engine/base/Event.h"

namespace engine {

/// In the order they come. A module's global derives from Object and subscribes when it is made.
enum class FramePhase {
    Input,             // the clocks have advanced
    Dispatch,          // the interface's events and finished transfers; then starts
    BeforeFixedSteps,  // every frame, also when no step follows
    Physics,           // in each fixed step, after OnFixedStep and before routines that wait for it
    AfterFixedSteps,   // then OnFrame, routines and delayed calls
    Animate,           // then OnLateFrame
    Present,           // particles, trails, layout and sound follow the final poses
    Draw,              // then end-of-frame routines and destruction
    End,
    Count
};

namespace Frame {

Event<>& On(FramePhase phase);

/// Runs one frame that took that much real time.
void Run(double seconds);

}  // namespace Frame
}  // namespace engine
