/// Writes properties and whole documents as JSON text.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/json/JsonData.h"
#include "core/json/JsonWriter.h"

namespace Extensions {

/// Opens the one shared writing and lends its writer until EndJson. Null, with an error, while it is open already.
JsonWriter* BeginJson(bool isBeginObject = true, bool isWantValidate = true);
/// Closes the shared writing and gives its text. None, with an error, when it is not open.
std::optional<std::string> EndJson();

// Each writes one property of the object that the writer is in.
void WriteValue(JsonWriter& writer, std::string_view propertyName, bool value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, int32_t value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, int64_t value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, uint64_t value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, double value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, Decimal value);
void WriteValue(JsonWriter& writer, std::string_view propertyName, const char* text);
void WriteValue(JsonWriter& writer, std::string_view propertyName, const std::string& text);
void WriteValue(JsonWriter& writer, std::string_view propertyName, const std::optional<std::string>& text);
/// Of the numbers only the types above stay numbers: any other, a float included, is written as a string.
void WriteValue(JsonWriter& writer, std::string_view propertyName, const std::any& value);
template <engine::NamedEnum E>
void WriteValue(JsonWriter& writer, std::string_view propertyName, E value) {
    WriteValue(writer, propertyName, engine::EnumName(value));
}
void WriteArray(JsonWriter& writer, std::string_view propertyName, std::span<const int32_t> values);
void WriteArray(JsonWriter& writer, std::string_view propertyName, std::span<const std::string> values);
void WriteArray(JsonWriter& writer, std::string_view propertyName, std::span<const bool> values);
void WriteList(JsonWriter& writer, std::string_view propertyName, const std::vector<int32_t>& values);
void WriteList(JsonWriter& writer, std::string_view propertyName, const std::vector<bool>& values);

using JsonFaultHandler = std::function<bool(const JsonPtr& node, const std::string& message)>;

/// Writes the tree. The first null or `None` node ends the writing of its parent, which is left open; the result is
/// then the handler's answer, or false without one.
bool WriteJsonData(JsonWriter& writer, const JsonPtr& jd, const JsonFaultHandler& errorHandler = nullptr);
/// The tree's text, or the empty text after reporting why not. It uses the shared writing.
std::string SafeToJson(const JsonPtr& jd, const std::function<void(const std::string&)>& errorHandler = nullptr);

std::string PrettyPrint(const JsonPtr& data);
/// The kinds of the tree's nodes, one a line.
std::string ToDebug(const JsonPtr& data, const std::optional<std::string>& title = std::nullopt);
void DebugJson(const JsonPtr& node, std::string& writer, int indent);

}  // namespace Extensions
