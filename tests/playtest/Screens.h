/// Finds and presses what is on the screen, as a player would.
#pragma once

#include <string>

#include "engine/scene/SceneObject.h"

class Driver;

bool IsShowing(const std::string& screen);
/// Waits until the screen of that class is up, and then until its opening animations have played.
void AwaitScreen(Driver& driver, const std::string& screen);
/// The same, and takes its picture.
void LookAt(Driver& driver, const std::string& screen);

/// The first visible object of that name, or "Name/Child", on a screen that is up; later screens come first.
engine::Ref<engine::SceneObject> FindWidget(const std::string& path);
bool CanReach(const std::string& path);
/// Throws Stuck when a finger cannot reach it.
engine::Vector2 PointOf(const std::string& path);
/// Waits until a finger can reach it.
void TapWidget(Driver& driver, const std::string& path);
/// In fractions of the screen.
engine::Vector2 ScreenPoint(float x, float y);
void SwipeAlongBag(Driver& driver);
