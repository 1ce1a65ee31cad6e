/*
 * Reads bindings from data and runs them in order when called.
 */
#include "engine/gui/input/Actions.h"

#include "engine/reflection/DataReader.h"

namespace engine {

void Actions::Describe(Type<Actions>& type) {
    type.Field("bindings", &Actions::bindings).Reader([](Actions& actions, const DataNode& node, DataReader& reader) {
        actions.bindings =
            node.IsArray() ? reader.Read<std::vector<Binding>>(node) : std::vector{reader.Read<Binding>(node)};
        return true;
    });
}

void Actions::operator()() const {
    // Runs over a copy, since a binding may destroy the widget and this list with it.
    for (const Binding& binding : std::vector(bindings)) binding();
}

}  // namespace engine
