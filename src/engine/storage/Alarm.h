/// Wakes a thread when it is rung, and once each period. The system times it: a condition variable's timed wait reads
/// the steady clock, and one set back, as a time shim does, would have it return at once, again and again.
#pragma once

#include <chrono>

namespace engine {

class Alarm {
public:
    /// Throws std::system_error where the system gives no way to wait so.
    explicit Alarm(std::chrono::nanoseconds period);
    Alarm(const Alarm&) = delete;
    ~Alarm();

    /// From any thread.
    void Ring();
    /// Waits until it is rung or a period has ended since the last that was told, and gives whether one has.
    bool Wait();

private:
    void Close();

    int _bell;
    int _timer;
};

}  // namespace engine
