/*
 * The constructor parses the whole text in one go: nlohmann's SAX parser calls the Scanner, which
 * turns each event into an entry of the reader. Read then hands those entries out in order,
 * without touching the text again. A fault ends the parse but is only stored, so the caller still
 * gets the tokens before it and meets the exception when they run out.
 */
#include "core/json/JsonReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <utility>

#include "engine/base/TextReading.h"

/// Collects the tokens that the parser reports, up to the first fault.
class JsonReader::Scanner final : public nlohmann::json::json_sax_t {
public:
    Scanner(JsonReader& reader, engine::TextReading& reading) : _reader(reader), _reading(reading) {}

    bool null() override { return Add(JsonToken::Null); }
    bool boolean(bool value) override { return Add(JsonToken::Boolean, JsonData(value)); }
    // The size of the number picks the token, not its spelling: 2147483647 is an Int, 2147483648 a
    // Long.
    bool number_integer(int64_t value) override {
        return std::in_range<int32_t>(value) ? Add(JsonToken::Int, JsonData(static_cast<int32_t>(value)))
                                             : Add(JsonToken::Long, JsonData(value));
    }
    // Above the signed 64-bit range only a double is left, so 9223372036854775808 arrives as a
    // Double and large values can lose their last digits.
    bool number_unsigned(uint64_t value) override {
        return std::in_range<int64_t>(value) ? number_integer(static_cast<int64_t>(value))
                                             : number_float(static_cast<double>(value), {});
    }
    bool number_float(double value, const std::string&) override { return Add(JsonToken::Double, JsonData(value)); }
    bool string(std::string& value) override { return Add(JsonToken::String, JsonData(std::move(value))); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override { return Add(JsonToken::PropertyName, JsonData(std::move(name))); }
    bool start_object(size_t) override { return Open(JsonToken::ObjectStart); }
    bool end_object() override { return Close(JsonToken::ObjectEnd); }
    bool start_array(size_t) override { return Open(JsonToken::ArrayStart); }
    bool end_array() override { return Close(JsonToken::ArrayEnd); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        return Fail(error.what());
    }

private:
    // Depth 0 here means a bare scalar as the whole text. Brackets never fail this test, because
    // Open raises the depth before it adds and Close lowers it afterwards.
    bool Add(JsonToken token, JsonData value = {}) {
        if (_depth == 0) return FailHere("A JSON text must be an object or an array");
        _reader._entries.push_back({token, std::move(value)});
        return true;
    }
    bool Open(JsonToken token) {
        return ++_depth > MAX_DEPTH ? FailHere("The JSON text is nested too deeply") : Add(token);
    }
    bool Close(JsonToken token) {
        Add(token);
        --_depth;
        return true;
    }
    bool Fail(std::string fault) {
        _reader._fault = std::move(fault);
        return false;
    }
    /// One of our own faults, with its place; those of the parser give theirs already.
    bool FailHere(const std::string& fault) {
        return Fail(fmt::format("{} at line {}, column {}", fault, _reading.Line(), _reading.Column()));
    }

    JsonReader& _reader;
    engine::TextReading& _reading;
    int _depth = 0;
};

JsonReader::JsonReader(std::string_view text) {
    engine::TextReading reading(text);
    Scanner scanner(*this, reading);
    nlohmann::json::sax_parse(reading.Begin(), reading.End(), &scanner, nlohmann::json::input_format_t::json,
                              /*strict*/ false, /*ignore_comments*/ true);
}

// Entries are moved out, so each can be read once. At the end the current entry is reset to
// `None`; a stored fault stays, so every further call throws again.
bool JsonReader::Read() {
    if (_next < _entries.size()) {
        _current = std::move(_entries[_next++]);
        return true;
    }
    _current = {};
    if (!_fault.empty()) throw JsonException(_fault);
    return false;
}
