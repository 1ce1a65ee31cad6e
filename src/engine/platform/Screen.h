/// The screen as the game sees it: size, orientation and sleep.
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/math/Vector.h"

namespace engine {

ENGINE_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
            AutoRotation = 5);
ENGINE_ENUM(DeviceOrientation, Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight);

namespace Screen {

constexpr int NeverSleep = -1;
constexpr int SystemSleepSetting = -2;

/// In pixels.
int Width();
int Height();
Vector2 Size();
inline bool IsPortrait() { return Height() > Width(); }
/// Raised at the start of the first frame with a new size.
Event<>& OnResized();

/// How the device is held. A window counts as held the way it is shaped.
DeviceOrientation HeldOrientation();
/// The locked orientation, or AutoRotation.
ScreenOrientation Orientation();
/// Locks or frees the rotation. A window is turned when its shape does not fit the lock.
void SetOrientation(ScreenOrientation orientation);

/// Seconds, NeverSleep or SystemSleepSetting. A number of seconds leaves the choice to the system.
void SetSleepTimeout(int timeout);

}  // namespace Screen
}  // namespace engine
