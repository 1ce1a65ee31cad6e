/*
 * Filters incoming messages, writes each accepted one into a pooled line, and tells listeners
 * first about the line that is lost and then about the one gained.
 */
#include "debug/logs/LogData.h"

#include "engine/base/Text.h"

using namespace engine;

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(poolSize, [] { return std::make_shared<Line>(); }), _partMessageLength(std::max(partMessageLength, 0)) {}

void LogData::OnLog(const std::string& message, const std::string& stackTrace, LogType type) {
    if (_isLoggingPaused || (_lineFilter && !_lineFilter(message, stackTrace, type))) return;

    const bool isFull = _lines.FreeCount() == 0;
    if (isFull) _lines.FreeOldest(1);
    const std::shared_ptr<Line> line = _lines.Allocate();
    if (!line) return;
    // A full pool has only the line just freed to hand out, so this must come before the fields
    // are overwritten.
    if (isFull) _onLineRemoved(*line);

    line->_fullMessage = message;
    line->_stackTrace = stackTrace;
    line->_logType = type;
    // Cut by code points, so that a character of several UTF-8 bytes is never split.
    line->_partMessage = ToUtf8(ToUtf32(message).substr(0, _partMessageLength));
    _onLineAdded(*line);
}

void LogData::Reset() {
    for (const auto& line : _lines.ActiveObjects()) _onLineRemoved(*line);
    _lines.FreeAll();
}
