/// Tells the scene's components what happens to the application.
#pragma once

namespace engine::AppEvents {

void Pause(bool isPaused);
void Focus(bool hasFocus);
/// True from the quit notice on.
bool IsQuitting();

}  // namespace engine::AppEvents
