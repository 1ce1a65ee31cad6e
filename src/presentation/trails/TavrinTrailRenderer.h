/// Keeps a short history of its object's positions, which the trail manager draws as a ribbon or a tube.
#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "presentation/trails/TavrinTrailRendererManager.h"

class TavrinTrailRenderer : public engine::Component {
public:
    static void Describe(engine::Type<TavrinTrailRenderer>& type);

    /// Gathers the whole trail at the object.
    void Reset();
    /// Newest first.
    const std::vector<engine::Vector3>& _pHistory() const { return _lineHistory; }
    /// The last valid side direction at each point.
    std::vector<engine::Vector3>& _pCrossDirCache() { return _crossDirCache; }
    /// Shrinks to 0 while the object stands still.
    float _pPointSpacing() const { return _pointSpacing * _velTime; }

    engine::Gradient _colorGradient;  // from the head at 0 to the tail at 1
    int _numPoints = 20;
    float _pointSpacing = 0.75f;
    float _headWidth = 1;
    float _tailWidth = 0;
    float _decayRate = 4;              // per second
    float _stoppingThreshold = 0.01f;  // squared distance per frame
    engine::Ref<engine::Material> _material;
    TavrinTrailRendererManager::ETRIANGULATORS _triangulator{};

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void Smooth();
    void DrawDebug() const;

    std::vector<engine::Vector3> _lineHistory;
    std::vector<engine::Vector3> _crossDirCache;
    std::vector<engine::Vector3> _buffer;
    float _velTime = 1;
    engine::Vector3 _lastPos;
};
