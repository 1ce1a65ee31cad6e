/// The parameters of an analytics event.
#pragma once

#include <variant>

#include "core/collections/NamedList.h"
#include "core/json/JsonData.h"
#include "engine/math/Vector.h"

namespace TavrinEngine::Analytics {

/// The first alternative is "null".
using EventValue =
    std::variant<std::monostate, bool, int, int64_t, float, double, std::string, engine::Vector2, engine::Vector3>;
using EventData = NamedList<EventValue>;

inline bool IsNull(const EventValue& value) { return value.index() == 0; }
/// In the device's culture; empty for null.
std::string TextOf(const EventValue& value);
NamedList<std::string> TextsOf(const EventData& data);
std::string TypeNameOf(const EventValue& value);
/// Null for a value that JSON has no form for.
JsonPtr JsonOf(const EventValue& value);

}  // namespace TavrinEngine::Analytics
