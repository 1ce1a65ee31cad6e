/// A fixed number of captured log lines, of which the oldest gives way to the newest.
#pragma once

#include "core/pools/ObjectPoolFF.h"
#include "engine/base/Log.h"

// OnLog fills the lines and the two events announce the changes, so a view can follow along
// without copying the list. The pool owns the lines and uses them again.
class LogData {
public:
    using DLineFilter = std::function<bool(const std::string& message, const std::string& stackTrace, engine::LogType)>;

    // The read-only face of a line, which is what listeners receive.
    class ILine {
    public:
        virtual ~ILine() = default;
        virtual const std::string& _pFullMessage() const = 0;
        virtual const std::string& _pStackTrace() const = 0;
        virtual engine::LogType _pLogType() const = 0;
        virtual const std::string& _pPartMessage() const = 0;
    };

    // Its contents are replaced when the pool hands it out again, so a listener that needs the
    // text later must copy it.
    struct Line : ILine, TavrinEngine::IObjectPoolFFItem<std::shared_ptr<Line>> {
        const std::string& _pFullMessage() const override { return _fullMessage; }
        const std::string& _pStackTrace() const override { return _stackTrace; }
        engine::LogType _pLogType() const override { return _logType; }
        const std::string& _pPartMessage() const override { return _partMessage; }

        std::string _fullMessage;
        std::string _stackTrace;
        engine::LogType _logType = engine::LogType::Error;
        std::string _partMessage;
    };

    // A negative partMessageLength counts as zero, which leaves the part message empty.
    LogData(int poolSize, int partMessageLength);

    void OnLog(const std::string& message, const std::string& stackTrace, engine::LogType type);
    // Raises the removed event for each active line before freeing them. The pause and the filter
    // stay as they are.
    void Reset();

    bool _pIsLoggingPaused() const { return _isLoggingPaused; }
    void _pIsLoggingPaused(bool isPaused) { _isLoggingPaused = isPaused; }
    // A line is kept when the filter returns true. An empty filter keeps every line.
    void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
    engine::Event<const ILine&>& _pOnLineAdded() { return _onLineAdded; }
    /// Raised while the line still holds what is being dropped.
    engine::Event<const ILine&>& _pOnLineRemoved() { return _onLineRemoved; }
    // Null while there are no lines.
    const ILine* _pLastLine() const { return _lines.ActiveCount() ? _lines.ActiveList().back().get() : nullptr; }

    // Oldest first.
    auto begin() const { return _lines.ActiveList().begin(); }
    auto end() const { return _lines.ActiveList().end(); }

private:
    TavrinEngine::ObjectPoolFF<std::shared_ptr<Line>> _lines;
    int _partMessageLength;
    bool _isLoggingPaused = false;
    DLineFilter _lineFilter;
    engine::Event<const ILine&> _onLineAdded;
    engine::Event<const ILine&> _onLineRemoved;
};
