/*
 * Appends JSON to one string while a stack of open brackets tells what may come next. Each value
 * and bracket start goes through WriteToken, which checks the place and lets BeginItem set commas
 * and line breaks. A property name does that work for its value and sets `_isAfterName`, so the
 * value follows directly. With validation off the checks do nothing and calls are written as they
 * come.
 */
#include "core/json/JsonWriter.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace {

constexpr int INDENT = 4;

/// ASCII only, and broken UTF-8 is replaced, so that the text can always be read back.
std::string Quote(std::string_view text) {
    return nlohmann::json(text).dump(-1, ' ', /*ensure_ascii*/ true, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string Decimal::ToString() const {
    // Negating as unsigned also works for the lowest int64_t, whose magnitude has no signed form.
    const uint64_t magnitude = units < 0 ? 0 - static_cast<uint64_t>(units) : units;
    // Padding to scale + 1 digits keeps one before the point: units 5 with scale 2 become "005",
    // then "0.05".
    std::string digits = fmt::format("{:0{}}", magnitude, scale + 1);
    if (scale > 0) digits.insert(digits.size() - scale, ".");
    return units < 0 ? "-" + digits : digits;
}

void JsonWriter::WritePropertyName(std::string_view name) {
    Expect(IsIn('{') && !_isAfterName, "A property name cannot stand here");
    BeginItem();
    _text += Quote(name) + (_isPretty ? ": " : ":");
    _isAfterName = true;
}

void JsonWriter::Write(double value) {
    if (!std::isfinite(value)) {
        engine::Log::Error("[JsonWriter] " + engine::ToText(value) + " has no JSON form; writing 0.0");
        value = 0;
    }
    const std::string text = engine::ToText(value);
    // 3 is written as "3.0", so that JsonReader gives a Double back and not an Int.
    WriteToken(text.find_first_of(".E") == std::string::npos ? text + ".0" : text);
}

void JsonWriter::Write(std::string_view text) { WriteToken(Quote(text)); }

void JsonWriter::Reset() {
    _text.clear();
    _levels.clear();
    _isAfterName = false;
}

void JsonWriter::Open(char bracket) {
    // Written before the level is pushed, so its comma and indent belong to the enclosing level.
    WriteToken({&bracket, 1}, false);
    _levels.push_back({bracket});
}

void JsonWriter::Close(char openBracket, char closeBracket) {
    Expect(IsIn(openBracket) && !_isAfterName, "There is nothing of that kind to close here");
    if (!_levels.empty()) {
        const bool hadItems = _levels.back().hasItems;
        // Popped before the line break, so the closing bracket lines up with its parent; an empty
        // pair stays on one line.
        _levels.pop_back();
        if (hadItems) BreakLine();
    }
    _text += closeBracket;
}

void JsonWriter::WriteToken(std::string_view token, bool isScalar) {
    if (_levels.empty()) Expect(_text.empty() && !isScalar, "A JSON text is one object or array");
    Expect(!IsIn('{') || _isAfterName, "A property name must come first");
    if (!std::exchange(_isAfterName, false)) BeginItem();
    _text += token;
}

void JsonWriter::BeginItem() {
    if (_levels.empty()) return;
    if (std::exchange(_levels.back().hasItems, true)) _text += ',';
    BreakLine();
}

void JsonWriter::BreakLine() {
    if (_isPretty) _text += '\n' + std::string(_levels.size() * INDENT, ' ');
}

void JsonWriter::Expect(bool condition, const char* fault) const {
    if (_isValidating && !condition) throw JsonException(fault);
}
