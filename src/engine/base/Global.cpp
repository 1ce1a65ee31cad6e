/*
 * Keeps the destroy functions of the globals as a stack and runs them from the top.
 */
#include "engine/base/Global.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Destructors() {
    static auto& destructors = *new std::vector<void (*)()>();  // outlives every static
    return destructors;
}

}  // namespace

void detail::AddGlobal(void (*destroy)()) { Destructors().push_back(destroy); }

void ResetGlobals() {
    while (!Destructors().empty()) {
        const auto destroy = Destructors().back();
        // Popped before the call, so a global made during destruction lands on top and is
        // destroyed next.
        Destructors().pop_back();
        destroy();
    }
}

}  // namespace engine
