/*
 * Orders records by distance, with the actor's id to break ties: 900 against 400 gives -1, so the
 * farther comes first.
 */
#include "ai/tactics/TacticalData.h"

#include "engine/base/Log.h"

void TacticalData::Reset() {
    _actor = nullptr;
    _idActor = -1;
    _onTargetLeft = false;
    _distToTargetSqrd = 0;
}

int TacticalData::CompareTo(const TacticalData& other) const {
    // Identity goes before distance, so two records of one actor are equal even when their
    // distances differ.
    if (*this == other) return 0;
    if (_distToTargetSqrd != other._distToTargetSqrd) return _distToTargetSqrd > other._distToTargetSqrd ? -1 : 1;
    return GetHashCode() <= other.GetHashCode() ? -1 : 1;
}

int TacticalData::CompareTo(const engine::Object& other) const {
    if (const auto* data = dynamic_cast<const TacticalData*>(&other)) return CompareTo(*data);
    engine::Log::Error("TacticalData::CompareTo - other is not tactical data, result will be inaccurate. other type:" +
                       other.ClassName());
    return -1;
}
