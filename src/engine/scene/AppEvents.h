/// Tells the scene's components what happens to the application.
#pragma once

#include "engine/base/Event.h"

namespace engine::AppEvents {

void Pause(bool isPaused);
void Focus(bool hasFocus);
/// True from the quit notice on.
bool IsQuitting();
/// Raised once the quit notice has reached every component and the engine has made its last save, before anything is
/// torn down: the quit's own lines have all been logged by then.
Event<>& OnQuitEnded();

}  // namespace engine::AppEvents
