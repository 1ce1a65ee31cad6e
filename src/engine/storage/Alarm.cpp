/*
 * Lets a thread sleep in poll on two descriptors, an eventfd that Ring writes to and a periodic
 * timerfd. Wait empties both, so neither wakes it again for the same event.
 */
#include "engine/storage/Alarm.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace engine {

Alarm::Alarm(std::chrono::nanoseconds period)
    : _bell(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
      _timer(timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK)) {
    // A period of 1.5 s splits into 1 s and 500,000,000 ns.
    const timespec each{static_cast<time_t>(period.count() / 1'000'000'000),
                        static_cast<long>(period.count() % 1'000'000'000)};
    const itimerspec every{each, each};
    if (_bell < 0 || _timer < 0 || timerfd_settime(_timer, 0, &every, nullptr) != 0) {
        // Kept first, because close may overwrite errno.
        const int failure = errno;
        Close();
        throw std::system_error(failure, std::generic_category(), "a thread cannot be woken");
    }
}

Alarm::~Alarm() { Close(); }

void Alarm::Close() {
    for (const int descriptor : {_bell, _timer}) {
        if (descriptor >= 0) close(descriptor);
    }
}

void Alarm::Ring() {
    const uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = write(_bell, &once, sizeof(once));
}

bool Alarm::Wait() {
    pollfd both[] = {{_bell, POLLIN, 0}, {_timer, POLLIN, 0}};
    while (poll(both, 2, -1) < 0 && errno == EINTR) {
    }
    uint64_t count = 0;
    // One read resets the counter, so several rings make one wake. Neither read blocks when its
    // descriptor has nothing to tell.
    [[maybe_unused]] const ssize_t rings = read(_bell, &count, sizeof(count));
    return read(_timer, &count, sizeof(count)) == sizeof(count);
}

}  // namespace engine
