/*
 * Compares knowledge records, by id alone for equality and by several fields for order, so that a
 * sorted list starts with the most pressing threat.
 */
#include "ai/knowledge/Knowledge.h"

#include "engine/base/Log.h"

// A negative result puts this record first. Threats of 250 and 200 give -1 whatever the distances;
// on equal threats the sense earlier in the enum wins, then the shorter distance.
int Knowledge::CompareTo(const Knowledge& other) const {
    if (*this == other) return 0;
    if (_threatValue != other._threatValue) return _threatValue > other._threatValue ? -1 : 1;
    if (_senseType != other._senseType) return int(_senseType) - int(other._senseType);
    if (_distanceSqrd != other._distanceSqrd) return _distanceSqrd < other._distanceSqrd ? -1 : 1;
    // The ids differ here, so distinct records never tie.
    return GetHashCode() <= other.GetHashCode() ? -1 : 1;
}

int Knowledge::CompareTo(const engine::Object& other) const {
    if (const auto* knowledge = dynamic_cast<const Knowledge*>(&other)) return CompareTo(*knowledge);
    engine::Log::Error("Knowledge::CompareTo - other is not knowledge, result will be inaccurate. other type:" +
                       other.ClassName());
    return -1;
}

bool Knowledge::Equals(const engine::Object& other) const {
    const auto* knowledge = dynamic_cast<const Knowledge*>(&other);
    return knowledge && *this == *knowledge;
}
