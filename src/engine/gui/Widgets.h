/// Questions about what is on the screen, which need no display.
#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

namespace engine::Widgets {

/// The object of the front-most widget that stops a pointer at that screen point, or null.
Ref<SceneObject> HitTest(Vector2 screenPoint);

/// A screen point at which a press reaches that object, for Input::InjectTap: its middle if that is free. None when it
/// is hidden, covered or off the screen.
std::optional<Vector2> TapPoint(Ref<SceneObject> widget);

/// Fits the canvases and runs the layouts now. The engine does so in every frame, before drawing.
void UpdateLayout();

}  // namespace engine::Widgets
