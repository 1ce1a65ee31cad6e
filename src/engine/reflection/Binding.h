/// A call to a reflected method, set up in data: what a button does.
#pragma once

#include <optional>
#include <string>

#include "engine/reflection/TypeInfo.h"

namespace engine {

/// Written {"target": "/", "method": "Navigate", "argument": "BlindBag"}, or just "OnPlay". The target is a component,
/// or an object that has a component with that method; without one it is the nearest such object, from the bound
/// object upwards. The method and argument are checked when the file is read.
struct Binding {
    static void Describe(Type<Binding>& type);

    /// Does nothing when the target is gone.
    void operator()() const;

    Ref<Object> target;
    std::string method;
    /// The argument as text; none passes the default value.
    std::optional<std::string> argument;
};

}  // namespace engine
