/// The platform's share of a frame.
#pragma once

#include "engine/platform/InputEvent.h"

namespace engine::Platform {

/// Takes in what the devices have sent and what was injected. It opens every frame.
void ReadInput();

/// The steps of ReadInput, each defined beside the state that it changes.
void NoticeResize();
void HandleWindowEvent(WindowEvent event);
void UpdateVibrator();

}  // namespace engine::Platform
