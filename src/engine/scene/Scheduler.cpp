/*
 * Keeps a list of components for each step and calls their hooks in order of Id. Enlist only
 * queues, so hooks may enable components while Run walks its members; the queue is merged at the
 * next Run of that step.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/Log.h"

namespace engine {

void Scheduler::Enlist(Component& component) {
    if (!component._hasComponentStarted) _unstarted.push_back(&component);
    for (const Step step : {Step::Fixed, Step::Frame, Step::Late}) {
        // Skips steps the component doesn't use or is already listed for, so no hook runs twice in
        // a step.
        if ((component._unusedStepBits | component._listedStepBits) & BitOf(step)) continue;
        component._listedStepBits |= BitOf(step);
        _lists[static_cast<int>(step)].newcomers.push_back(&component);
    }
}

void Scheduler::RunStarts() {
    // OnStart may enlist more components, so batches are taken until none are left.
    while (!_unstarted.empty()) {
        auto batch = std::exchange(_unstarted, {});
        std::ranges::sort(batch, {}, &Ref<Component>::Id);
        for (const Ref<Component> component : batch) {
            if (!component || !component->_isComponentLive || component->_hasComponentStarted) continue;
            // Set before the call, so a component enlisted twice before its start is started once.
            component->_hasComponentStarted = true;
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Scheduler::Run(Step step) {
    RunStarts();
    auto& [members, newcomers] = _lists[static_cast<int>(step)];
    if (!newcomers.empty()) {
        std::ranges::sort(newcomers, {}, &Ref<Component>::Id);
        const auto middle = members.insert(members.end(), newcomers.begin(), newcomers.end());
        std::ranges::inplace_merge(members, middle, {}, &Ref<Component>::Id);
        newcomers.clear();
    }

    constexpr void (Component::*hooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};
    const auto hook = hooks[static_cast<int>(step)];
    size_t kept = 0;
    for (const Ref<Component> member : members) {
        Component* component = member.Get();
        if (!component) continue;
        if (!component->_isComponentLive || (component->_unusedStepBits & BitOf(step))) {
            component->_listedStepBits &= ~BitOf(step);
            continue;
        }
        // Closes gaps in place: if the second of three has left, the third moves to index 1 and
        // the list shrinks to two.
        members[kept++] = member;
        if (component->_hasComponentStarted) Guarded(member, [&] { (component->*hook)(); });
    }
    members.resize(kept);
}

}  // namespace engine
