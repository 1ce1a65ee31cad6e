/*
 * Writes single properties, arrays and whole trees through a JsonWriter, which is either the
 * caller's own or the shared one kept in Global. BeginJson and EndJson bracket the use of the
 * shared writer and must come in pairs, because a second BeginJson is refused while one is open.
 * SafeToJson runs WriteJsonData inside such a pair, so it cannot work while someone else holds the
 * shared writer. PrettyPrint uses a writer of its own and is free of that limit.
 */
#include "core/json/JsonWriteExtensions.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"

using namespace engine;

namespace Extensions {

namespace {

// The optional holds a writer exactly while a writing is open. The flag carries BeginJson's choice
// over to EndJson, which has to close the outer object if one was opened.
struct SharedWriting {
    std::optional<JsonWriter> _jsonWriter;
    bool _jsonIsBeginObject = false;
};

template <class Value>
void WriteProperty(JsonWriter& writer, std::string_view name, const Value& value) {
    writer.WritePropertyName(name);
    writer.Write(value);
}

// The name and both brackets are written even for an empty range, which gives `"name":[]`.
template <class Range>
void WriteRange(JsonWriter& writer, std::string_view name, const Range& values) {
    writer.WritePropertyName(name);
    writer.WriteArrayStart();
    for (const auto& value : values) writer.Write(value);
    writer.WriteArrayEnd();
}

/// Calls the action with the value when it has one of these types.
template <class... Types>
bool VisitAnyOf(const std::any& value, const auto& action) {
    // The types are tried in order and the fold stops at the first match. The match is exact, so a
    // float does not pass as a double. The comma with true makes the action count as done whatever
    // it returns.
    return ((value.type() == typeid(Types) && (action(std::any_cast<const Types&>(value)), true)) || ...);
}

}  // namespace

// The returned pointer leads into the shared state, so it must not be used after EndJson. Each
// writing starts with a fresh writer; settings such as pretty printing do not carry over from the
// last.
JsonWriter* BeginJson(bool isBeginObject, bool isWantValidate) {
    auto& shared = Global<SharedWriting>();
    if (shared._jsonWriter) {
        Log::Error("BeginJson: need to EndJson() first!");
        return nullptr;
    }
    JsonWriter& writer = shared._jsonWriter.emplace();
    writer.Validate(isWantValidate);
    shared._jsonIsBeginObject = isBeginObject;
    if (isBeginObject) writer.WriteObjectStart();
    return &writer;
}

std::optional<std::string> EndJson() {
    auto& shared = Global<SharedWriting>();
    // Taken first, so that a writer that refuses to close does not stay open for good.
    std::optional<JsonWriter> writer = std::exchange(shared._jsonWriter, std::nullopt);
    if (!writer) {
        Log::Error("EndJson: need to BeginJson() first!");
        return std::nullopt;
    }
    // With validation on this throws JsonException if, say, an array is still open. The shared
    // slot is already empty by then, so the next BeginJson works.
    if (shared._jsonIsBeginObject) writer->WriteObjectEnd();
    return writer->ToString();
}

void WriteValue(JsonWriter& writer, std::string_view name, bool value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, int32_t value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, int64_t value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, uint64_t value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, double value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, Decimal value) { WriteProperty(writer, name, value); }
void WriteValue(JsonWriter& writer, std::string_view name, const char* text) { WriteProperty(writer, name, text); }
void WriteValue(JsonWriter& writer, std::string_view name, const std::string& text) {
    WriteProperty(writer, name, text);
}

// No text is written as JSON null, which keeps it apart from the empty text. The typed null
// pointer leads to the `const char*` overload, where the writer makes that choice.
void WriteValue(JsonWriter& writer, std::string_view name, const std::optional<std::string>& text) {
    text ? WriteValue(writer, name, *text) : WriteValue(writer, name, static_cast<const char*>(nullptr));
}

// Sorts the content by its exact type: types the writer knows go straight through, the rest are
// turned into text first. An empty `any` matches nothing and throws, as does an unlisted type, and
// at that point not even the property name has been written.
void WriteValue(JsonWriter& writer, std::string_view name, const std::any& value) {
    const auto write = [&](const auto& typed) { WriteProperty(writer, name, typed); };
    if (VisitAnyOf<bool, Decimal, double, int32_t, int64_t, uint64_t, std::string, std::string_view, const char*>(
            value, write))
        return;
    // A float is formatted with the current culture, while the small integers below use the plain
    // ToText. Both end up as quoted strings.
    if (VisitAnyOf<float>(value, [&](float number) { write(ToText(number, {}, Culture::Current())); })) return;
    if (VisitAnyOf<int8_t, uint8_t, int16_t, uint16_t, uint32_t, char>(value,
                                                                       [&](auto number) { write(ToText(number)); }))
        return;
    if (VisitAnyOf<Ref<Object>>(value, [&](Ref<Object> object) { write(object->ToString()); })) return;
    throw std::invalid_argument(fmt::format("The value of '{}' has no text form", name));
}

void WriteArray(JsonWriter& writer, std::string_view name, std::span<const int32_t> values) {
    WriteRange(writer, name, values);
}
void WriteArray(JsonWriter& writer, std::string_view name, std::span<const std::string> values) {
    WriteRange(writer, name, values);
}
void WriteArray(JsonWriter& writer, std::string_view name, std::span<const bool> values) {
    WriteRange(writer, name, values);
}
void WriteList(JsonWriter& writer, std::string_view name, const std::vector<int32_t>& values) {
    WriteRange(writer, name, values);
}
// A `vector<bool>` packs its elements into bits and cannot be viewed as a span of bool, so it
// needs this overload.
void WriteList(JsonWriter& writer, std::string_view name, const std::vector<bool>& values) {
    WriteRange(writer, name, values);
}

// Walks the tree depth first and writes as it goes, so after a fault the writer already holds part
// of the text. The caller has to discard that part, as SafeToJson does.
bool WriteJsonData(JsonWriter& writer, const JsonPtr& jd, const JsonFaultHandler& errorHandler) {
    const auto fault = [&](const char* message) { return errorHandler && errorHandler(jd, message); };
    if (!jd) return fault("Null json data");
    switch (jd->GetJsonType()) {
        case JsonType::None: return fault("Invalid json data");
        case JsonType::Object:
            writer.WriteObjectStart();
            for (const auto& [key, value] : jd->Members()) {
                // Tested before the name is written, so a null member does not leave a name
                // without a value.
                if (!value) return fault("Null or invalid object value");
                writer.WritePropertyName(key);
                if (!WriteJsonData(writer, value, errorHandler)) return false;
            }
            writer.WriteObjectEnd();
            return true;
        case JsonType::Array:
            writer.WriteArrayStart();
            for (const JsonPtr& element : jd->Elements()) {
                if (!element) return fault("Null array element");
                if (!WriteJsonData(writer, element, errorHandler)) return false;
            }
            writer.WriteArrayEnd();
            return true;
        // Scalars write themselves. As a root they pass only with validation off, since the writer
        // otherwise insists on an object or array.
        default: jd->ToJson(writer); return true;
    }
}

// Null data gives the empty text without a report; the other failures are reported.
std::string SafeToJson(const JsonPtr& jd, const std::function<void(const std::string&)>& errorHandler) {
    if (!jd) return {};
    // Answers false so that WriteJsonData stops at the first fault, whatever the caller's handler
    // does.
    const auto report = [&](const std::string& message) {
        if (errorHandler) errorHandler(message);
        return false;
    };
    // No outer object, because the tree brings its own brackets, and no validation, so that a
    // scalar root can be written too.
    JsonWriter* writer = BeginJson(false, false);
    if (!writer) {
        report("Cannot write json");
        return {};
    }
    const bool isWritten =
        WriteJsonData(*writer, jd, [&](const JsonPtr&, const std::string& message) { return report(message); });
    // Called after a failed write as well; otherwise the shared writer would stay open and block
    // the next BeginJson.
    const std::string text = EndJson().value_or("");
    if (isWritten) return text;
    // A faulty tree is thus reported twice: first the cause, such as "Null array element", then
    // this summary.
    report("Failed to write json");
    return {};
}

// Null data leaves the writer untouched and gives the empty text.
std::string PrettyPrint(const JsonPtr& data) {
    JsonWriter writer;
    writer.PrettyPrint(true);
    if (data) data->ToJson(writer);
    return writer.ToString();
}

std::string ToDebug(const JsonPtr& data, const std::optional<std::string>& title) {
    std::string text = title ? *title + ":\n" : "";
    DebugJson(data, text, 0);
    return text;
}

// Lists a node before its children and skips null ones. Each name is right-aligned in 14 columns,
// so a six-letter name gets eight spaces in front.
void DebugJson(const JsonPtr& node, std::string& writer, int indent) {
    if (!node) return;
    writer += fmt::format("{:>14}\n", EnumName(node->GetJsonType()));
    for (int i = 0; i < node->Count(); ++i) DebugJson(node->At(i), writer, indent + 1);
}

}  // namespace Extensions
