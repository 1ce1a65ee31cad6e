/// Joins input and the application's events to the frame and the scene.
#pragma once

namespace engine {

void RegisterPlatform();

}  // namespace engine
