/// Copies the log into a file in the data folder, which starts afresh whenever a serializer wakes.
#pragma once

#include <fstream>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

/// A file that cannot be written costs one warning, and is then left alone.
class DebugLogSerializer : public engine::Component {
public:
    static constexpr char LOG_TAG[] = "[DebugLogSerializer] ";
    static constexpr char NEW_LINE[] = "\r\n";

    /// Empty until a serializer wakes.
    static std::string& _sLogFilePath();

    void OnLog(const std::string& message, const std::string& stacktrace, engine::LogType type);
    void WriteToLogFile(const std::string& newMessage, const std::string& stackTrace = {});
    /// Writes the last block and closes the file for good.
    void FinaliseLog(const std::string& endOfFile);

private:
    void OnWake() override;
    void OnLateFrame() override { Flush(); }
    void OnAppFocus(bool hasFocus) override;
    void OnDestroy() override;
    void Flush();
    void StopIfFailed();

    std::optional<std::ofstream> _logFileStream;
};
