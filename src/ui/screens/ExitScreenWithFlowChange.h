/// Follows a flow link when it is signalled.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ExitScreenWithFlowChange : public engine::Component {
public:
    static void Describe(engine::Type<ExitScreenWithFlowChange>& type);

    void OnSignal();

private:
    std::string linkToFollow;
};
