/*
 * Treats the camera's z position as a clock and bends the world by writing global shader vectors.
 * While enabled, each frame moves the bend towards the current curve's strength, publishes it, and
 * asks for the next curve once the current length is used up. Corners come from a queue and
 * alternate with straights.
 */
#include "debug/scripts/TestCurveCameraShader.h"

#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "engine/render/Shader.h"

using namespace engine;

namespace {

void SetGlobals(Vector4 cameraPosition, Vector4 bend, Vector4 pivot, Vector4 bias) {
    Shader::SetGlobalVector("_Curve_Camera_Position", cameraPosition);
    Shader::SetGlobalVector("_Curve_Bend", bend);
    Shader::SetGlobalVector("_Curve_Pivot", pivot);
    Shader::SetGlobalVector("_Curve_Bias", bias);
}

}  // namespace

void TestCurveCameraShader::Describe(Type<TestCurveCameraShader>& type) {
    using Self = TestCurveCameraShader;
    type.Field("_tranCamera", &Self::_tranCamera)
        .Field("_timeScale", &Self::_timeScale)
        .Field("_curveScale", &Self::_curveScale)
        .Field("_curveYAmount", &Self::_curveYAmount)
        .Field("_curveXAmount", &Self::_curveXAmount)
        .Field("_curveBias", &Self::_curveBias)
        .Field("_curvePivot", &Self::_curvePivot)
        .Field("_preloadCurves", &Self::_preloadCurves)
        .Field("_pIsEnabled", &Self::_pIsEnabled)
        .Field("_currentCurve", &Self::_currentCurve);
}

void TestCurveCameraShader::OnStart() {
    for (const eCurveType type : _preloadCurves) Enqueue(type);
    Publish();
}

void TestCurveCameraShader::OnEdited() {
    if (_tranCamera) Publish();
}

// The shader globals outlast this component, so without zeros the world would stay bent.
void TestCurveCameraShader::OnDisable() { SetGlobals({}, {}, {}, {}); }

void TestCurveCameraShader::OnFrame() {
    if (!_tranCamera || !_pIsEnabled) return;
    _timeSinceStart = _tranCamera->Position().z;
    const float strength = _currentCurveData._curveStrength;
    if (std::abs(std::abs(strength) - std::abs(_curveXAmount)) > 1e-7f) {
        // A curve without a rate, as before the first one, is reached at once.
        const float rate = _currentCurveData._rateOfCurve;
        // From a start of 0 to a strength of 4 at a rate of 20, a distance of 5 gives 5 / 20 =
        // 0.25 and so a bend of 1.
        _curveXAmount = Lerp(_curveStartStrength, strength, rate != 0 ? currentTime() / rate : 1);
    }
    Publish();
    if (currentTime() > _currentCurveData._timeLength) GetNextCurve();
}

void TestCurveCameraShader::GetNextCurve() {
    // Calls 0, 2, 4 take a queued corner, and calls 1, 3, 5 a straight. An empty queue also gives
    // a straight.
    const bool isCorner = _cornerIndex++ % 2 == 0;
    if (isCorner && !_nextCurveQueue.empty()) {
        _currentCurveData = _nextCurveQueue.front();
        _nextCurveQueue.pop();
    } else {
        CurveDataDefinitions::_pInstance()->GetCurveData(eCurveType::STRAIGHT, _currentCurveData);
    }
    // Replaces the curve just taken, so the queue does not run dry as long as the picked types
    // have data.
    if (isCorner) Enqueue(static_cast<eCurveType>(Random::Range(0, static_cast<int>(eCurveType::COUNT))));
    _currentCurve = _currentCurveData._id;
    _startTime = _timeSinceStart;
    // The next blend starts from the bend reached so far, which avoids a jump between curves.
    _curveStartStrength = _curveXAmount;
}

void TestCurveCameraShader::Publish() const {
    SetGlobals(Vector4(_tranCamera ? _tranCamera->Position() : Vector3::Zero()), {_curveYAmount, _curveXAmount, 0, 0},
               _curvePivot, _curveBias);
}

void TestCurveCameraShader::Enqueue(eCurveType type) {
    // A type without curve data is skipped and adds nothing to the queue.
    if (CurveData data; CurveDataDefinitions::_pInstance()->GetCurveData(type, data)) _nextCurveQueue.push(data);
}
