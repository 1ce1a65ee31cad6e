/// A ring of characters that keeps the newest log entries, without allocating for each.
#pragma once

#include "engine/base/Log.h"

/// An entry is its kind, its length in two characters, and its text. LOG_TYPE_NULL follows the newest.
class LogBuffer {
public:
    using Action = std::function<void(const std::string&)>;

    /// The power of two, in 16-bit characters.
    // clang-format off
    enum class EBufferSize {
        ZERO = 0, TEST = 5, _1K = 10, _2K, _4K, _8K, _16K, _32K, _64K, _128K, _256K, _512K,
        _1M, _2M, _4M, _8M, _16M, _32M, _64M, _128M, _256M, _512M
    };
    // clang-format on

    static constexpr char LOG_TAG[] = "[LogBuffer] ";
    static constexpr char16_t LOG_TYPE_MESSAGE = 'M';
    static constexpr char16_t LOG_TYPE_WARNING = 'W';
    static constexpr char16_t LOG_TYPE_ERROR = 'E';
    static constexpr char16_t LOG_TYPE_NULL = 'N';
    static constexpr char TIME_STAMP_BEGIN[] = "@";
    static constexpr char TIME_STAMP_END[] = ": ";

    static int GetBufferSizeInChars(EBufferSize bufferSize) { return 1 << static_cast<int>(bufferSize); }

    LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp);

    void Clear();
    void Log(std::string_view message, engine::Ref<engine::Object> = nullptr) { Append(LOG_TYPE_MESSAGE, message); }
    void LogWarning(std::string_view message, engine::Ref<engine::Object> = nullptr) {
        Append(LOG_TYPE_WARNING, message);
    }
    void LogError(std::string_view message, engine::Ref<engine::Object> = nullptr) { Append(LOG_TYPE_ERROR, message); }

    /// Oldest first. An empty action skips its kind.
    void ForEachEntry(const Action& onMessage, const Action& onWarning, const Action& onError) const;
    std::string ToString() const;
    /// Sends every entry to the engine's log, at its own level.
    void DumpToMotivaLog(const std::string& logPrefix, bool isClearLog);
    /// Entries dropped for room since the last clear.
    int _pDropCount() const { return _dropCount; }

private:
    static constexpr int HEADER_LENGTH = 3;

    void Append(char16_t kind, std::string_view message);
    char16_t At(int position) const { return _buffer[position & _idxModMask]; }
    void Put(int position, char16_t character) { _buffer[position & _idxModMask] = character; }
    bool IsEntry(int position) const;
    int TextLength(int entry) const { return At(entry + 1) << 16 | At(entry + 2); }
    int SkipEntry(int position) const {
        return position + (IsEntry(position) ? HEADER_LENGTH + TextLength(position) : 1);
    }

    std::vector<char16_t> _buffer;
    int _idxModMask;
    bool _isShowTimeStamp;
    int _firstEntryPos = 0;
    int _nextEntryPos = 0;  // never below the first, so it may lie past the end
    int _dropCount = 0;
    std::u16string _text;  // the entry being written; its room is reused
};
