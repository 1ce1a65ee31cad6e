/// The types of saved values, and their names in stored texts.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Enum.h"

namespace TavrinEngine::SaveData {

/// UNKNOWN marks a key that was found in the backend and has not been written since. NONE is never given to a key.
ENGINE_ENUM(EValueType, UNKNOWN = -1, NONE, INT, FLOAT, STRING, BOOL, LONG, ULONG, DOUBLE, DATE_TIME);

struct ValueTypeData {
    EValueType _valueType = EValueType::UNKNOWN;
    std::string_view _serializedTypeId;
};

/// None for a type or an id that is not in the table.
const ValueTypeData* GetValueTypeData(EValueType valueType);
const ValueTypeData* GetValueTypeData(std::string_view serializedTypeId);

}  // namespace TavrinEngine::SaveData
