/// The catalogue of the ways in which the road bends.
#pragma once

#include <map>
#include <vector>

#include "core/singletons/TavrinScriptableSingleton.h"
#include "engine/base/Enum.h"

ENGINE_ENUM(eCurveType, LEFT_CURVE_SHORT, RIGHT_CURVE_SHORT, LEFT_CURVE_LONG, RIGHT_CURVE_LONG, STRAIGHT, COUNT);

struct CurveData {
    static void Describe(engine::Type<CurveData>& type);

    eCurveType _id = eCurveType::LEFT_CURVE_SHORT;
    int _timeLength = 0;
    float _curveStrength = 0;
    float _rateOfCurve = 0;
};

class CurveDataDefinitions : public TavrinScriptableSingleton<CurveDataDefinitions> {
public:
    static void Describe(engine::Type<CurveDataDefinitions>& type);

    /// The first entry with that id; else false and zeroes.
    bool GetCurveData(eCurveType id, CurveData& data) const;

private:
    void Initialise() override;

    std::vector<CurveData> _curves;
    std::map<eCurveType, CurveData> _curveTypes;
};
