/// Takes drags for itself, so that a swipe across the button on its object is no press.
#pragma once

#include "engine/gui/input/Pointer.h"
#include "engine/scene/Component.h"

class SwipeGuard : public engine::Component, public engine::DragListener {};
