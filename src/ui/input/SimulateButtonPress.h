/// Presses a button without a finger.
#pragma once

#include "engine/base/Ref.h"

namespace engine {
class Button;
}

class SimulateButtonPress {
public:
    /// Fakes a touch on its middle over the next two frames, which whatever covers it will take.
    static void SimulateButtonPressAttempt(engine::Ref<engine::Button> button);
    /// Runs its listeners now.
    static void SimulateButtonPressSuccess(engine::Ref<engine::Button> button);
};
