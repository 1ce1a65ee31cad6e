/// Routines that have been started, and the list from which the frame resumes them.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Refs to it expire when it ends.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine routine, Ref<Component> owner);

    Ref<Component> Owner() const { return _owner; }
    void Resume();
    /// Resumes it if its wait is of that pass and over.
    void Poll(Wait::Kind pass, uint64_t passNumber);
    void Stop();

    void Await(Wait wait);
    /// Returns where the nested routine will leave what it throws.
    std::exception_ptr* Enter(Routine nested);

private:
    bool IsWaitOver() const;

    Ref<Component> _owner;
    std::vector<Routine> _stack;  // the innermost last
    std::exception_ptr _error;
    Wait _wait;
    double _deadline = 0;
    int _waitFrame = 0;
    uint64_t _waitPass = 0;
    bool _isWaiting = false;
    bool _isExecuting = false;
};

class RunningRoutines {
public:
    RoutineHandle Start(Routine routine, Ref<Component> owner);
    void StopAll(const Component* owner);
    /// The passes are FixedStep, EndOfFrame, and Frame for every other kind of wait.
    void Run(Wait::Kind pass);
    uint64_t PassNumber() const { return _passNumber; }

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
    uint64_t _passNumber = 0;
};

}  // namespace engine
