/*
 * Stores entries in a fixed array that wraps round, so a new entry pushes out the oldest ones when
 * space runs short. Positions are masked on access, which lets the sums for room and skipping
 * ignore the wrap. Append writes and drops, while ForEachEntry walks from the oldest entry to the
 * terminator and serves both ToString and DumpToMotivaLog.
 */
#include "debug/logs/LogBuffer.h"

#include "engine/base/Text.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

void AppendUtf16(std::u16string& target, std::string_view text) {
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; })) {
        for (const char character : text) target += character;
    } else {
        target += ToUtf16(text);
    }
}

}  // namespace

LogBuffer::LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp)
    : _buffer(GetBufferSizeInChars(bufferSize)),
      _idxModMask(GetBufferSizeInChars(bufferSize) - 1),
      _isShowTimeStamp(isShowTimeStamp) {
    Clear();
}

void LogBuffer::Clear() {
    _firstEntryPos = _nextEntryPos = _dropCount = 0;
    Put(0, LOG_TYPE_NULL);
}

bool LogBuffer::IsEntry(int position) const {
    const char16_t kind = At(position);
    return kind == LOG_TYPE_MESSAGE || kind == LOG_TYPE_WARNING || kind == LOG_TYPE_ERROR;
}

void LogBuffer::Append(char16_t kind, std::string_view message) {
    _text.clear();
    if (_isShowTimeStamp) AppendUtf16(_text, TIME_STAMP_BEGIN + ToText(Time::Real()) + TIME_STAMP_END);
    AppendUtf16(_text, message);

    // Counts text, header and terminator. In a buffer of 32 with ten-character texts, room is 14
    // and an entry takes 13. The third would start at 26, and 26 + 14 - 0 exceeds 32, so one entry
    // is dropped and the first position becomes 13.
    const int64_t room = std::ssize(_text) + HEADER_LENGTH + 1;
    if (room > std::ssize(_buffer)) return Log::Error(std::string(LOG_TAG) + "message too long");
    while (_nextEntryPos + room - _firstEntryPos > std::ssize(_buffer)) {
        _dropCount++;
        _firstEntryPos = SkipEntry(_firstEntryPos);
    }

    Put(_nextEntryPos++, kind);
    // High half first, as TextLength reads it: 70000 is stored as 1 and 4464.
    Put(_nextEntryPos++, static_cast<char16_t>(_text.size() >> 16));
    Put(_nextEntryPos++, static_cast<char16_t>(_text.size()));
    for (const char16_t character : _text) Put(_nextEntryPos++, character);
    Put(_nextEntryPos, LOG_TYPE_NULL);

    // Both positions return to the first lap, then the next one regains a lap if it fell below the
    // first. In the example above, 39 masks to 7, which is below 13, and becomes 39 again.
    _firstEntryPos &= _idxModMask;
    _nextEntryPos &= _idxModMask;
    if (_nextEntryPos < _firstEntryPos) _nextEntryPos += _idxModMask + 1;
}

void LogBuffer::ForEachEntry(const Action& onMessage, const Action& onWarning, const Action& onError) const {
    std::u16string text;
    for (int entry = _firstEntryPos; IsEntry(entry); entry = SkipEntry(entry)) {
        const char16_t kind = At(entry);
        const Action& action = kind == LOG_TYPE_MESSAGE ? onMessage : kind == LOG_TYPE_WARNING ? onWarning : onError;
        if (!action) continue;
        text.clear();
        for (int i = 0; i < TextLength(entry); i++) text += At(entry + HEADER_LENGTH + i);
        action(ToUtf8(text));
    }
}

std::string LogBuffer::ToString() const {
    std::string lines;
    const auto append = [&](const char* prefix) {
        return [&lines, prefix](const std::string& text) { lines += prefix + text + "\n"; };
    };
    ForEachEntry(append(""), append("WARN: "), append("ERROR: "));
    return lines;
}

void LogBuffer::DumpToMotivaLog(const std::string& logPrefix, bool isClearLog) {
    const auto send = [&](LogType type) {
        return [&logPrefix, type](const std::string& text) { Log::Write(type, logPrefix + text); };
    };
    // From a copy, because the log may be feeding this very buffer.
    LogBuffer(*this).ForEachEntry(send(LogType::Info), send(LogType::Warning), send(LogType::Error));
    // Also removes whatever the log fed in during the dump, and zeroes the drop count.
    if (isClearLog) Clear();
}
