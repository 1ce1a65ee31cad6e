/// Records the flow's last change of location, for the inspector.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "flow/chart/ILocationHandler.h"

class FlowDebug : public engine::Component, public ILocationHandler {
public:
    static void Describe(engine::Type<FlowDebug>& type);

    // The current location arrives by a reference that can be written to, but this handler only
    // reads it, and it ignores both data arguments.
    void ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                        const JsonPtr& linkData, const JsonPtr& currentLocationData) override;
    int locationChangePriority() const override { return 2; }

    engine::Color labelColor;
    // This and the next two stay "?" until the first change.
    std::string _previous = "?";
    std::string _current = "?";
    std::string _link = "?";
    // Empty until the first change.
    std::string _output;

private:
    void OnWake() override;
};
