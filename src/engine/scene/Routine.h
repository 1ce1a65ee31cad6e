/// Timed routines: coroutines that a component starts and the frame resumes.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class RunningRoutine;

/// Names a started routine. Harmless once that has ended; `co_await` it to wait for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Ref<RunningRoutine> routine) : _routine(routine) {}

    /// True when it has ever named a routine, running or not.
    explicit operator bool() const { return _routine.Id() != 0; }
    bool IsRunning() const { return static_cast<bool>(_routine); }
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

/// What a routine waits for; made by the functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind = Kind::Frame, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(Wait::Kind::Frame); }
inline Wait EndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait NextFixedStep() { return Wait(Wait::Kind::FixedStep); }
/// Of scaled time. Even 0 resumes in a later frame.
inline Wait Seconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait RealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }

/// Does not wait at all when the condition already holds.
template <class Condition>
Wait Until(Condition condition) {
    // GCC 12 destroys a lambda written inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<Condition>, "Capture by reference: the routine's locals outlive it");
    return Wait(std::function<bool()>(condition));
}

/// The return type of a routine. It does nothing until it is started on a component or awaited by another routine.
/// Take parameters by value, and do not make a capturing lambda a routine: its captures die before it does.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool await_ready() const { return isReady; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {
            if (error && *error) std::rethrow_exception(std::exchange(*error, nullptr));
        }

        bool isReady;
        std::exception_ptr* error;  // where a nested routine leaves what it threw
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension await_transform(Wait wait);
        Suspension await_transform(Routine nested);

        RunningRoutine* running = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

}  // namespace engine
