/// Safe look-ups, typed reads, copies, merges and searches in JSON documents.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "core/json/JsonData.h"

/// Every document argument may be null or of the wrong kind: that gives null, the default or false.
namespace Extensions {

/// The document of a text. Null for an empty text, for one without any property, and (logged) for a malformed one.
/// The log names `fileName`, when given, beside the place of the fault.
JsonPtr LoadJson(std::string_view json, std::string_view fileName = {});

JsonPtr TryGet(const JsonPtr& data, std::string_view key);
JsonPtr TryGet(const JsonPtr& data, std::string_view key, JsonType kind);
/// Follows keys separated by '.' or '/'.
JsonPtr JsonAtPath(const JsonPtr& root, std::string_view path);
JsonPtr JsonAtPath(const JsonPtr& root, std::span<const std::string> nodes, int startIndex);

// Strict reads: a child of any other kind gives the default, also 5 for a double and 5.0 for an int.
std::optional<std::string> TryGetString(const JsonPtr& data, std::string_view key);
std::string TryGetString(const JsonPtr& data, std::string_view key, std::string_view defaultValue);
int32_t TryGetInt(const JsonPtr& data, std::string_view key, int32_t defaultValue = 0);
double TryGetDouble(const JsonPtr& data, std::string_view key, double defaultValue = 0);
bool TryGetBool(const JsonPtr& data, std::string_view key, bool defaultValue = false);

// Converting reads of a node. On failure the result is empty, false or 0.
bool TryGetStringValue(const JsonPtr& data, std::string& result, bool allowNonString = false);
bool TryGetBoolValue(const JsonPtr& data, bool& result, bool allowString = false, bool allowInt = false);
bool TryGetIntValue(const JsonPtr& data, int32_t& result, bool allowDouble = true, bool allowString = false,
                    bool allowBool = false);
bool TryGetLongValue(const JsonPtr& data, int64_t& result, bool allowDouble = true, bool allowString = false,
                     bool allowBool = false);
/// A negative integer is taken by its bits.
bool TryGetULongValue(const JsonPtr& data, uint64_t& result, bool allowDouble = true, bool allowString = false,
                      bool allowBool = false);
bool TryGetFloatValue(const JsonPtr& data, float& result, bool allowString = false);
bool TryGetDoubleValue(const JsonPtr& data, double& result, bool allowString = false);

// The same reads of an object's child.
bool TryGetStringChildValue(const JsonPtr& parentData, std::string_view childKey, std::string& result,
                            bool allowNonString = false);
bool TryGetBoolChildValue(const JsonPtr& parentData, std::string_view childKey, bool& result, bool allowString = false,
                          bool allowInt = false);
bool TryGetIntChildValue(const JsonPtr& parentData, std::string_view childKey, int32_t& result, bool allowDouble = true,
                         bool allowString = false, bool allowBool = false);
bool TryGetLongChildValue(const JsonPtr& parentData, std::string_view childKey, int64_t& result,
                          bool allowDouble = true, bool allowString = false, bool allowBool = false);
bool TryGetULongChildValue(const JsonPtr& parentData, std::string_view childKey, uint64_t& result,
                           bool allowDouble = true, bool allowString = false, bool allowBool = false);
bool TryGetFloatChildValue(const JsonPtr& parentData, std::string_view childKey, float& result,
                           bool allowString = false);
bool TryGetDoubleChildValue(const JsonPtr& parentData, std::string_view childKey, double& result,
                            bool allowString = false);

/// Gives `data` every property of `root`; the children are shared, not copied.
void AddChildren(const JsonPtr& data, const JsonPtr& root);
void Enumerate(const JsonPtr& data, const std::function<void(const std::string& key, const JsonPtr& value)>& action);
JsonPtr DeepCopyJson(const JsonPtr& src);
/// A new object: objects merge key by key at every depth, and anything else in B replaces what A has.
JsonPtr MergeJsonObjects(const JsonPtr& objA, const JsonPtr& objB);
/// The same merge, in place. False unless both are objects.
bool MergeJsonObjectChildren(const JsonPtr& objA, const JsonPtr& objB);
void TryRemove(const JsonPtr& thisData, std::string_view key);
/// Removes that very node, not one that equals it.
void TryRemove(const JsonPtr& thisData, const JsonPtr& childData);

using JsonPredicate = std::function<bool(const JsonPtr&)>;

JsonPtr FindArrayElement(const JsonPtr& arrayData, const JsonPredicate& matchElement);
/// The first object of the array whose child under `elementIdKey` matches.
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey,
                               const JsonPredicate& matchElementId);
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, std::string_view elementId);
/// Also matches "3" and 3.7 for 3.
JsonPtr FindObjectArrayElement(const JsonPtr& arrayData, std::string_view elementIdKey, int32_t elementId);

}  // namespace Extensions
