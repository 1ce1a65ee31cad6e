#include "core/json/JsonMapperLite.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

struct MapperState {
    bool isDebug = false;
    bool _loadedAnything = false;
};

void Trace(const char* event) {
    if (JsonMapperLite::DO_DEBUG()) Log::Info(std::string("JsonMapperLite: ") + event);
}

void TraceFound(std::string_view what, const JsonData& value) {
    if (JsonMapperLite::DO_DEBUG()) Log::Info(fmt::format("JsonMapperLite: {} found [{}]", what, value.ToString()));
}

/// How the trace calls a scalar element; none for a token that is not a scalar.
const char* ElementLabel(JsonToken token) {
    switch (token) {
        case JsonToken::Int: return "Array int";
        case JsonToken::Long: return "Array long";
        case JsonToken::Double: return "Array double";
        case JsonToken::String: return "Array string";
        case JsonToken::Boolean: return "Array bool";
        default: return nullptr;
    }
}

}  // namespace

bool& JsonMapperLite::DO_DEBUG() { return Global<MapperState>().isDebug; }

JsonPtr JsonMapperLite::ToObject(JsonReader& reader) {
    Global<MapperState>()._loadedAnything = false;
    JsonPtr result;
    while (reader.Read()) {
        if (reader.Token() == JsonToken::ObjectStart) {
            Trace("Json checked and started with a Object.");
            result = ParseObject(reader);
        } else if (reader.Token() == JsonToken::ArrayStart) {
            Trace("Json checked and started with a Array.");
            parseArray(reader, result);
        } else if (reader.Token() != JsonToken::ObjectEnd) {
            Log::Error("Unexpected Token when reading JSONData");
            return nullptr;
        }
    }
    return Global<MapperState>()._loadedAnything ? result : nullptr;
}

JsonPtr JsonMapperLite::ParseObject(JsonReader& reader, bool /*isRoot*/) {
    const JsonPtr node = MakeJson();
    std::string key;
    while (reader.Read()) {
        JsonPtr child;
        switch (reader.Token()) {
            case JsonToken::PropertyName:
                key = reader.Value().AsString();
                TraceFound("Property name", reader.Value());
                continue;
            case JsonToken::ObjectEnd: Trace("Object Ended"); return node;
            case JsonToken::ArrayEnd:
            case JsonToken::None: Log::Warning("Unhandled Token: " + EnumName(reader.Token())); continue;
            case JsonToken::ObjectStart:
                Trace("Object Started");
                child = ParseObject(reader);
                break;
            case JsonToken::ArrayStart: parseArray(reader, child); break;
            default:
                child = reader.Token() == JsonToken::Null ? MakeJson("Null") : MakeJson(reader.Value());
                TraceFound(EnumName(child->GetJsonType()), *child);
        }
        node->Set(key, std::move(child));
        Global<MapperState>()._loadedAnything = true;
    }
    return node;
}

void JsonMapperLite::parseArray(JsonReader& reader, JsonPtr& arrayRoot) {
    if (!arrayRoot) arrayRoot = MakeJson();
    *arrayRoot = JsonData(JsonType::Array);
    Trace("Array Started");
    while (reader.Read()) {
        if (reader.Token() == JsonToken::ObjectStart) {
            Trace("Array Object Started");
            arrayRoot->Add(ParseObject(reader));
        } else if (reader.Token() == JsonToken::ArrayStart) {
            JsonPtr nested;
            parseArray(reader, nested);
            arrayRoot->Add(nested);
        } else if (reader.Token() == JsonToken::ArrayEnd) {
            Trace("Array Ended");
            return;
        } else if (const char* label = ElementLabel(reader.Token())) {
            arrayRoot->Add(MakeJson(reader.Value()));
            TraceFound(label, reader.Value());
        }
    }
}
