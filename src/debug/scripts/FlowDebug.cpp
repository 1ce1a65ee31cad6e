/*
 * Copies each reported change of location into fields and joins them into one line.
 */
#include "debug/scripts/FlowDebug.h"

#include "engine/reflection/Type.h"
#include "flow/FlowFacade.h"

void FlowDebug::Describe(engine::Type<FlowDebug>& type) {
    type.Field("labelColor", &FlowDebug::labelColor)
        .State("_previous", &FlowDebug::_previous)
        .State("_current", &FlowDebug::_current)
        .State("_link", &FlowDebug::_link)
        .State("_output", &FlowDebug::_output);
}

// Without this registration ChangeLocation would not be reached through the facade.
void FlowDebug::OnWake() { FlowFacade::AddLocationHandler(this); }

void FlowDebug::ChangeLocation(const std::string& previous, std::string& current, const std::string& linkName,
                               const JsonPtr&, const JsonPtr&) {
    _previous = previous;
    _current = current;
    _link = linkName;
    // Going from "Menu" to "Game" by "play" gives "[Menu] -> play -> [Game]".
    _output = "[" + _previous + "] -> " + _link + " -> [" + _current + "]";
}
