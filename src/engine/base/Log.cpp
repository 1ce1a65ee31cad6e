/*
 * Sends each log line first to standard error, if its kind is enabled, and then to the listeners
 * with a trace of the call site. The switches, the event and the flag against recursion sit in one
 * global state. Exceptions caught at a callback boundary come back through the same path as log
 * lines.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <exception>
#include <filesystem>

#include "engine/base/Global.h"

namespace engine::Log {
namespace {

struct State {
    Event<const LogEntry&> onMessage;
    bool printProblems = true;
    bool printInformation = false;
    bool isNotifying = false;
};

const char* NameOf(LogType type) {
    // Indexed by the value of LogType, so the order must match that enumeration.
    constexpr const char* names[] = {"Error", "Assert", "Warning", "Info", "Exception"};
    return names[static_cast<int>(type)];
}

}  // namespace

void Info(std::string message, Ref<Object> context, CallSite site) {
    Write(LogType::Info, std::move(message), context, site);
}

void Warning(std::string message, Ref<Object> context, CallSite site) {
    Write(LogType::Warning, std::move(message), context, site);
}

void Error(std::string message, Ref<Object> context, CallSite site) {
    Write(LogType::Error, std::move(message), context, site);
}

void Write(LogType type, std::string message, Ref<Object> context, CallSite site) {
    State& state = Global<State>();
    if (type == LogType::Info ? state.printInformation : state.printProblems) {
        std::fputs(fmt::format("{}: {}\n", NameOf(type), message).c_str(), stderr);
    }
    // A line logged by a listener is printed above but not raised, or a listener that logs would
    // recurse without end.
    if (state.isNotifying) return;

    const std::string file = std::filesystem::path(site.file).filename();
    // Two lines, such as "Log::Error" and "Load (at Save.cpp:42)".
    const std::string trace = fmt::format("Log::{}\n{} (at {}:{})\n", NameOf(type), site.function, file, site.line);
    state.isNotifying = true;
    // A throwing listener ends this round of calls. Its exception is logged while the flag is
    // still set, so it is only printed, and the flag is then cleared as usual.
    Guarded(nullptr, [&] { state.onMessage({type, std::move(message), trace, context}); });
    state.isNotifying = false;
}

Event<const LogEntry&>& OnMessage() { return Global<State>().onMessage; }

void SetConsole(bool problems, bool information) {
    Global<State>().printProblems = problems;
    Global<State>().printInformation = information;
}

std::pair<bool, bool> Console() { return {Global<State>().printProblems, Global<State>().printInformation}; }

void CurrentException(Ref<Object> context, CallSite site) {
    std::string what = "Unknown exception";
    try {
        // Rethrows the current exception to learn its type, so this must run inside a catch
        // handler; with none in flight the program terminates.
        throw;
    } catch (const std::exception& exception) {
        what = exception.what();
    } catch (...) {
    }
    Write(LogType::Exception, context ? fmt::format("{}, in {}", what, context->ToString()) : what, context, site);
}

}  // namespace engine::Log
