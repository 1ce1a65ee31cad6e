/// The contracts between the flow chart and the rest of the game.
#pragma once

#include <string>

#include "core/json/JsonData.h"

/// Is told of each change of location. It must also derive from engine::Object, as every component does.
class ILocationHandler {
public:
    virtual ~ILocationHandler() = default;

    /// Writing another location into `current` redirects the change. `previous` is empty when the history was.
    virtual void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                                const JsonPtr& linkData, const JsonPtr& currentLocationData) = 0;
    /// Higher is told first; the chart takes one handler for each priority.
    virtual int locationChangePriority() const = 0;
};

class IFlowManager {
public:
    virtual ~IFlowManager() = default;

    /// The sub-flow document with that id, or null.
    virtual JsonPtr FindFlowData(const std::string& flowId) = 0;
};
