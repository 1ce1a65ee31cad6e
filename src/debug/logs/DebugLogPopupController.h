/// Queues logged problems for a popup, one at a time, and counts repeats by their stack trace.
#pragma once

#include "engine/base/Log.h"

namespace TavrinEngine::DebugTools {

/// The game does not connect it. To use it, call InitPopup, hand it the log, and poll it in every frame.
class DebugLogPopupController {
public:
    enum class EPopupResult { DO_SHOWING_THIS = 1, DONT_SHOWING_THIS = 2, DONT_SHOWING_ANY = 3 };
    using DOnPopupResult = std::function<void(EPopupResult)>;

    class IPopup {
    public:
        virtual ~IPopup() = default;
        virtual bool _pIsShowing() const = 0;
        virtual void Show(const std::string& condition, const std::string& stackTrace, engine::LogType logType,
                          int logCount, DOnPopupResult onResult, std::function<void()> onClosed) = 0;
        virtual void UpdateLogCount(int logCount) = 0;
    };

    struct LogMessageJob {
        std::string _condition;
        std::string _stackTrace;
        engine::LogType _logType = engine::LogType::Error;
        int _logHash = 0;
        int _count = 0;
    };

    /// Runs on a worker thread, and touches nothing but its own bytes.
    struct GetHashCodeJob {
        explicit GetHashCodeJob(std::string_view stackTrace);
        int Execute() const;

        std::vector<uint8_t> _bytesIn;  // 7-bit ASCII
    };

    static engine::Ref<IPopup> _pPopup();
    static void _pPopup(engine::Ref<IPopup> popup);
    /// True while a message still waits for its hash.
    static bool _pIsHashing();

    static void InitPopup();
    static void CreateDebugMenu();
    static void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                     engine::LogType logType);
    static void OnSupportedLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                              engine::LogType logType);
    /// Finishes at most one hash, and starts at most one.
    static void UpdateGetHashCodeJob();
};

}  // namespace TavrinEngine::DebugTools
