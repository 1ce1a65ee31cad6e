/// The log: three levels, a context object, and a callback that hears every line with its call site.
#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

#include "engine/base/Event.h"

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Info = 3, Exception = 4 };

/// Where a call was written. As a default argument it describes the caller.
struct CallSite {
    CallSite(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
             const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function) {}

    const char* file;
    int line;
    const char* function;
};

struct LogEntry {
    LogType type;
    std::string message;
    std::string trace;  // two lines: the log function, then the call site
    Ref<Object> context;
};

/// Build messages with fmt::format or +, and numbers with the functions of Text.h.
namespace Log {

void Info(std::string message, Ref<Object> context = nullptr, CallSite site = {});
void Warning(std::string message, Ref<Object> context = nullptr, CallSite site = {});
void Error(std::string message, Ref<Object> context = nullptr, CallSite site = {});
void Write(LogType type, std::string message, Ref<Object> context = nullptr, CallSite site = {});

/// Raised for every line, except those that its own listeners log.
Event<const LogEntry&>& OnMessage();

/// Chooses what is also printed on the standard error stream. By default: warnings and errors.
void SetConsole(bool problems, bool information);
/// What it chose: whether problems, and whether information, are printed.
std::pair<bool, bool> Console();

/// Logs the exception being handled, with the name of the object whose callback threw it.
void CurrentException(Ref<Object> context, CallSite site = {});

}  // namespace Log

/// The callback boundary: runs the action, and logs what it throws instead of passing it on.
template <class Action>
void Guarded(Ref<Object> context, Action&& action, CallSite site = {}) {
    try {
        action();
    } catch (...) {
        Log::CurrentException(context, site);
    }
}

}  // namespace engine
