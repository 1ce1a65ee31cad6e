/// Reads a JSON text token by token.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/json/JsonData.h"
#include "core/json/JsonException.h"

ENGINE_ENUM(JsonToken, None, ObjectStart, PropertyName, ObjectEnd, ArrayStart, ArrayEnd, Int, Long, Double, String,
            Boolean, Null);

/// The text must be an object or an array; whatever follows that one value is not looked at.
class JsonReader {
public:
    /// Deeper nesting counts as malformed, because everything that walks a document recurses.
    static constexpr int MAX_DEPTH = 128;

    explicit JsonReader(std::string_view text);

    /// Moves to the next token; false at the end. Throws JsonException on reaching a malformed place.
    bool Read();
    JsonToken Token() const { return _current.token; }
    /// The scalar of a value token, or the key of a `PropertyName`; else a `None` node.
    const JsonData& Value() const { return _current.value; }

private:
    struct Entry {
        JsonToken token = JsonToken::None;
        JsonData value;
    };
    class Scanner;

    std::vector<Entry> _entries;
    size_t _next = 0;
    Entry _current;
    std::string _fault;  // what is wrong after the last entry
};
