/*
 * Looks up saved value types by enum value or by stored name in one constant table, so both
 * directions share the same rows. UNKNOWN has a row, while NONE has none and is answered with
 * null.
 */
#include "savedata/store/ValueTypeData.h"

#include <algorithm>

namespace TavrinEngine::SaveData {

namespace {

constexpr ValueTypeData s_valueTypeData[] = {
    {EValueType::UNKNOWN, "UNKNOWN"}, {EValueType::INT, "INT"},       {EValueType::FLOAT, "FLOAT"},
    {EValueType::STRING, "STRING"},   {EValueType::BOOL, "BOOL"},     {EValueType::LONG, "LONG"},
    {EValueType::ULONG, "ULONG"},     {EValueType::DOUBLE, "DOUBLE"}, {EValueType::DATE_TIME, "DATE_TIME"},
};

// The member pointer serves as the projection, so one search can compare either column. The result
// points into the static table and needs no freeing.
template <class Field>
const ValueTypeData* Find(Field ValueTypeData::*field, Field value) {
    const ValueTypeData* found = std::ranges::find(s_valueTypeData, value, field);
    return found == std::end(s_valueTypeData) ? nullptr : found;
}

}  // namespace

const ValueTypeData* GetValueTypeData(EValueType valueType) { return Find(&ValueTypeData::_valueType, valueType); }

const ValueTypeData* GetValueTypeData(std::string_view serializedTypeId) {
    return Find(&ValueTypeData::_serializedTypeId, serializedTypeId);
}

}  // namespace TavrinEngine::SaveData
