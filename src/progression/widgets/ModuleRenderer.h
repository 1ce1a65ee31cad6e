/// Marks the object that draws a card; it has no behaviour.
#pragma once

#include "engine/scene/Component.h"

class ModuleRenderer : public engine::Component {};
