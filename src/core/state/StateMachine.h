/// A state machine over an enumeration, with entry, update and exit actions.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <typeinfo>

#include "engine/base/Enum.h"
#include "engine/base/Log.h"

namespace TavrinEngine {

/// The part of a state that does not depend on the id type. Times are seconds of scaled time.
class StateBase {
public:
    using Action = std::function<void()>;

    StateBase(Action start, Action update, Action end, std::any data)
        : _data(std::move(data)), _start(std::move(start)), _update(std::move(update)), _end(std::move(end)) {}

    void Start();
    void Update();
    void End();

    // For the update action; each runs its action at once or not at all.
    /// In the update that reaches that running time, so never for 0.
    void DoAt(float time, const Action& action) const;
    void DoDuring(float timeStart, float timeEnd, const Action& action) const;
    /// In each update that passes the delay plus a multiple of the interval.
    void DoRepeating(float startDelay, float interval, const Action& action) const;

    /// Null unless the user data is a T.
    template <class T>
    const T* GetData() const {
        return std::any_cast<T>(&_data);
    }

    float _runningTime = 0;
    float _startTime = 0;

private:
    std::any _data;
    Action _start;
    Action _update;
    Action _end;
};

template <engine::NamedEnum Id>
class StateMachine {
public:
    using Action = StateBase::Action;

    struct State : StateBase {
        State(Id id, Action start, Action update, Action end, std::any data)
            : StateBase(std::move(start), std::move(update), std::move(end), std::move(data)), _id(id) {}

        const Id _id;
    };

    /// Throws std::invalid_argument for an id that is registered already.
    void AddState(Id id, Action start = nullptr, Action update = nullptr, Action end = nullptr, std::any data = {}) {
        if (!_states.try_emplace(id, id, std::move(start), std::move(update), std::move(end), std::move(data)).second) {
            throw std::invalid_argument("State " + engine::EnumName(id) + " has been added already");
        }
    }

    /// Runs the old state's end, the new state's start, and then the listeners.
    void SetState(Id id) {
        State* next = GetState(id);
        if (!next) return engine::Log::Error("State " + engine::EnumName(id) + " not found!");
        if (next == _currState) {
            return engine::Log::Warning("Attempted to set state to the current state (" + engine::EnumName(id) +
                                        ") - if this was intentional, use ResetCurrentState() instead");
        }
        _prevState = _currState;
        if (_prevState) _prevState->End();
        _currState = next;
        next->Start();
        _onStateChanged(_prevState, _currState);
    }

    void Update() {
        if (_currState) _currState->Update();
    }
    State* GetState(Id id) {
        const auto found = _states.find(id);
        return found != _states.end() ? &found->second : nullptr;
    }
    static const std::type_info& GetIdType() { return typeid(Id); }

    State* _currState = nullptr;
    State* _prevState = nullptr;
    /// The previous state, null at first, and the current one.
    engine::Event<const State*, const State*> _onStateChanged;

private:
    std::map<Id, State> _states;
};

}  // namespace TavrinEngine
