/// Logs every gain of experience and every new level, as errors so that they stand out.
#pragma once

#include "engine/scene/Component.h"

class ExperienceDebugger : public engine::Component {
private:
    void OnStart() override;
};
