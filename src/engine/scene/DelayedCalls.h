/// The calls that components have asked for after a delay of scaled time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An empty name stands for every call of the owner.
class DelayedCalls {
public:
    void Add(Ref<Component> owner, std::string name, std::function<void()> action, float delay, float interval);
    void Cancel(const Component* owner, std::string_view name);
    void RunDue();

private:
    struct Call {
        bool Matches(const Component* component, std::string_view wanted) const {
            return owner == component && (wanted.empty() || name == wanted);
        }

        Ref<Component> owner;  // none once it is over
        std::string name;
        std::function<void()> action;
        double time;
        float interval;
    };

    std::vector<Call> _calls;
};

}  // namespace engine
