/*
 * Turns the described list of curves into a map by id and answers look-ups from that map alone, so
 * `Initialise` has to run before `GetCurveData` can find anything.
 */
#include "core/defines/CurveDataDefinitions.h"

#include "engine/reflection/Type.h"

void CurveData::Describe(engine::Type<CurveData>& type) {
    type.Field("_id", &CurveData::_id)
        .Field("_timeLength", &CurveData::_timeLength)
        .Field("_curveStrength", &CurveData::_curveStrength)
        .Field("_rateOfCurve", &CurveData::_rateOfCurve);
}

void CurveDataDefinitions::Describe(engine::Type<CurveDataDefinitions>& type) {
    type.Field("_curves", &CurveDataDefinitions::_curves);
}

void CurveDataDefinitions::Initialise() {
    // Without this a second call would keep the earlier entries, because `try_emplace` does not
    // overwrite.
    _curveTypes.clear();
    for (const CurveData& curve : _curves) _curveTypes.try_emplace(curve._id, curve);
}

bool CurveDataDefinitions::GetCurveData(eCurveType id, CurveData& data) const {
    const auto found = _curveTypes.find(id);
    // A miss also sets `_id` to LEFT_CURVE_SHORT, so only the returned flag tells it from a real
    // entry.
    data = found != _curveTypes.end() ? found->second : CurveData();
    return found != _curveTypes.end();
}
