/// Follows a data path through reflected objects and through JSON documents.
#pragma once

#include "core/json/JsonData.h"
#include "core/reflection/DataPath.h"
#include "engine/reflection/Value.h"

/// A path that leads nowhere gives none and writes nothing.
namespace TavrinEngine::DataPathExtensions {

/// The empty text, or none, for an empty path.
std::string GetLastElement(const IDataPathReadOnly& dataPath);
std::optional<int> GetLastIndex(const IDataPathReadOnly& dataPath);

const engine::TypeInfo* GetType(const IDataPathReadOnly& dataPath, const engine::TypeInfo& rootType);
engine::Value GetValue(const IDataPathReadOnly& dataPath, const engine::Value& rootObject);
void SetValue(const IDataPathReadOnly& dataPath, const engine::Value& rootObject, const engine::Value& newValue);

}  // namespace TavrinEngine::DataPathExtensions

namespace Extensions {

/// Null for a missing key or position, and (logged) where the path meets a node of the wrong kind.
JsonPtr TryGet(const JsonPtr& data, const TavrinEngine::IDataPathReadOnly& path);
JsonPtr TryGet(const JsonPtr& data, const TavrinEngine::IDataPathReadOnly& path, JsonType kind);

}  // namespace Extensions
