/// Calls the start and step hooks of the enabled components, in order of creation.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class Scheduler {
public:
    enum class Step { Fixed, Frame, Late };
    static constexpr uint8_t BitOf(Step step) { return 1 << static_cast<int>(step); }

    /// A component leaves the lists by itself, when a step finds it disabled.
    void Enlist(Component& component);
    void RunStarts();
    /// Starts the newcomers first.
    void Run(Step step);

private:
    struct List {
        std::vector<Ref<Component>> members;
        std::vector<Ref<Component>> newcomers;
    };

    std::vector<Ref<Component>> _unstarted;
    std::array<List, 3> _lists;
};

}  // namespace engine
