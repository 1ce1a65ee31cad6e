/// Writes a JSON text call by call.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonException.h"

/// An exact decimal number: `units` divided by ten to the power of `scale`.
struct Decimal {
    int64_t units = 0;
    int scale = 0;

    std::string ToString() const;
};

class JsonWriter {
public:
    /// On by default: a call that would not lead to valid JSON throws JsonException.
    void Validate(bool isOn) { _isValidating = isOn; }
    /// Off by default: one value a line, indented.
    void PrettyPrint(bool isOn) { _isPretty = isOn; }

    void WriteObjectStart() { Open('{'); }
    void WriteObjectEnd() { Close('{', '}'); }
    void WriteArrayStart() { Open('['); }
    void WriteArrayEnd() { Close('[', ']'); }
    void WritePropertyName(std::string_view name);

    void Write(bool value) { WriteToken(value ? "true" : "false"); }
    void Write(int32_t value) { WriteToken(std::to_string(value)); }
    void Write(int64_t value) { WriteToken(std::to_string(value)); }
    void Write(uint64_t value) { WriteToken(std::to_string(value)); }
    void Write(Decimal value) { WriteToken(value.ToString()); }
    /// Always in a form that reads back as a double. JSON has none for NaN and infinity: they are logged and become 0.
    void Write(double value);
    void Write(std::string_view text);
    void Write(const char* text) { text ? Write(std::string_view(text)) : WriteNull(); }
    void WriteNull() { WriteToken("null"); }

    /// What has been written so far.
    const std::string& ToString() const { return _text; }
    /// Starts a new text; the switches stay.
    void Reset();

private:
    struct Level {
        char bracket;
        bool hasItems = false;
    };

    void Open(char bracket);
    void Close(char openBracket, char closeBracket);
    void WriteToken(std::string_view token, bool isScalar = true);
    void BeginItem();
    void BreakLine();
    void Expect(bool condition, const char* fault) const;
    bool IsIn(char bracket) const { return !_levels.empty() && _levels.back().bracket == bracket; }

    std::string _text;
    std::vector<Level> _levels;
    bool _isAfterName = false;
    bool _isValidating = true;
    bool _isPretty = false;
};
