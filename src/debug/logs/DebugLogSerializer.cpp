/*
 * Copies log messages into a text file in the data folder. OnWake subscribes to the log and opens
 * the stream, and FinaliseLog writes a last line and closes it. An empty _logFileStream means that
 * writing is over: later writes and flushes return at once.
 */
#include "debug/logs/DebugLogSerializer.h"

#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/scene/AppEvents.h"
#include "engine/storage/Folders.h"

using namespace engine;

namespace {

struct LogFileLocation {
    std::string path;
};

}  // namespace

std::string& DebugLogSerializer::_sLogFilePath() { return Global<LogFileLocation>().path; }

void DebugLogSerializer::OnWake() {
    _sLogFilePath() = Folders::Data() / "MotivaLog.txt";
    Log::Info(std::string(LOG_TAG) + "Log file path: " + _sLogFilePath());
    Log::OnMessage().Add(this, [this](const LogEntry& entry) { OnLog(entry.message, entry.trace, entry.type); });
    // At the end of the quit rather than at its notice, so that the file says what the last save lost.
    AppEvents::OnQuitEnded().Add(this, [this] { FinaliseLog("OnAppQuit"); });
    _logFileStream.emplace(_sLogFilePath(), std::ios::binary);
    StopIfFailed();
}

void DebugLogSerializer::OnLog(const std::string& message, const std::string& stacktrace, LogType type) {
    // The first line of a trace is the log function itself.
    const std::vector<std::string> traceLines = Split(stacktrace, '\n');
    // A trace of a single line leaves nothing to write but the message.
    WriteToLogFile(message, traceLines.size() > 1 ? traceLines[1] : "");
    if (type != LogType::Exception) return;
    WriteToLogFile("Exception detected! Flushing log file!");
    // Text still in the buffer would be lost if the program died after the exception.
    Flush();
}

void DebugLogSerializer::WriteToLogFile(const std::string& newMessage, const std::string& stackTrace) {
    if (!_logFileStream) return;
    *_logFileStream << newMessage << NEW_LINE;
    if (!stackTrace.empty()) *_logFileStream << stackTrace << NEW_LINE;
    *_logFileStream << NEW_LINE;
    StopIfFailed();
}

void DebugLogSerializer::FinaliseLog(const std::string& endOfFile) {
    // Runs both at quit and in OnDestroy. The second call finds no stream and writes nothing.
    WriteToLogFile("External Message Handler destroyed [" + endOfFile + "]");
    Flush();
    _logFileStream.reset();
}

void DebugLogSerializer::OnAppFocus(bool hasFocus) {
    if (!hasFocus) return;
    WriteToLogFile("Application was paused!");
    Flush();
}

void DebugLogSerializer::OnDestroy() {
    FinaliseLog("OnDestroy");
    // The handler captures this object, so it must not outlive it.
    Log::OnMessage().RemoveAll(this);
}

void DebugLogSerializer::Flush() {
    if (!_logFileStream) return;
    _logFileStream->flush();
    StopIfFailed();
}

void DebugLogSerializer::StopIfFailed() {
    // The stream must exist here, so callers check or open it first.
    if (_logFileStream->good()) return;
    // Dropped before the warning, which can come back through OnLog. With the stream still there,
    // it would fail and warn again without end.
    _logFileStream.reset();
    Log::Warning(std::string(LOG_TAG) + "Cannot write the log file " + _sLogFilePath(), this);
}
