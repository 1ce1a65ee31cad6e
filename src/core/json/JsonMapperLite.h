/// Builds a document from the tokens of a JSON reader.
#pragma once

#include "core/json/JsonData.h"
#include "core/json/JsonReader.h"

/// A null property becomes the text "Null", a null element is dropped, and an empty object stays a `None` node.
/// The reader's JsonException passes through.
class JsonMapperLite {
public:
    /// The document, or null when no object in it has a property.
    static JsonPtr ToObject(JsonReader& reader);
    /// Reads on from just after an `ObjectStart`.
    static JsonPtr ParseObject(JsonReader& reader, bool isRoot = false);
    /// Reads on from just after an `ArrayStart`, into `arrayRoot`, which is made when null and emptied otherwise.
    static void parseArray(JsonReader& reader, JsonPtr& arrayRoot);

    /// Set it to log every token.
    static bool& DO_DEBUG();
};
