/// What a widget does, as set up in data.
#pragma once

#include <vector>

#include "engine/reflection/Binding.h"

namespace engine {

/// Written as one binding or as a list of them.
struct Actions {
    static void Describe(Type<Actions>& type);

    /// A call may destroy the widget that holds them.
    void operator()() const;

    std::vector<Binding> bindings;
};

}  // namespace engine
