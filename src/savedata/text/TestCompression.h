/// A component without fields or effect, which scenes may name.
#pragma once

#include "engine/scene/Component.h"

class TestCompression : public engine::Component {};
