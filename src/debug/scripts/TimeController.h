/// Changes the time scale from the keyboard: A slows down, S speeds up, and D goes back to 1.
#pragma once

#include "engine/scene/Component.h"

class TimeController : public engine::Component {
public:
    static void Describe(engine::Type<TimeController>& type);

    float difference = 0.01f;  // for each frame that a key is held

private:
    void OnFrame() override;
};
