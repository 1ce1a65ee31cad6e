/// Drives the global shader vectors that bend the world round the camera, with curves and straights in turn.
#pragma once

#include <queue>

#include "core/defines/CurveDataDefinitions.h"
#include "engine/scene/Component.h"

/// Its "time" is the camera's distance along the road.
class TestCurveCameraShader : public engine::Component {
public:
    static void Describe(engine::Type<TestCurveCameraShader>& type);

    float currentTime() const { return _timeSinceStart - _startTime; }
    void GetNextCurve();
    /// For authoring tools, after a field has been edited.
    void OnEdited();

    bool _pIsEnabled = false;
    eCurveType _currentCurve = eCurveType::STRAIGHT;

private:
    void OnStart() override;
    void OnEnable() override { Publish(); }
    void OnDisable() override;
    void OnFrame() override;
    void Publish() const;
    void Enqueue(eCurveType type);

    engine::Ref<engine::SceneObject> _tranCamera;
    float _timeScale = 0.01f;
    float _curveScale = 1;
    float _curveYAmount = 0;
    float _curveXAmount = 0;
    engine::Vector4 _curveBias;
    engine::Vector4 _curvePivot;
    std::vector<eCurveType> _preloadCurves;

    std::queue<CurveData> _nextCurveQueue;
    CurveData _currentCurveData;
    float _curveStartStrength = 0;
    int _cornerIndex = 0;
    float _startTime = 0;
    float _timeSinceStart = 0;
};
