/*
 * Records where the object has been and keeps the points spread along that path. Each frame first
 * settles how far the spacing has shrunk, then adds a new head point if the object has gone far
 * enough. When the object rests, the spacing falls to 0 and the points gather at the head, which
 * the triangulators take as a sign to hide the trail.
 */
#include "presentation/trails/TavrinTrailRenderer.h"

#include <algorithm>

#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"

using namespace engine;
using Trail = TavrinTrailRenderer;

void Trail::Describe(Type<Trail>& type) {
    type.Field("_colorGradient", &Trail::_colorGradient)
        .Field("_numPoints", &Trail::_numPoints)
        .Field("_pointSpacing", &Trail::_pointSpacing)
        .Field("_headWidth", &Trail::_headWidth)
        .Field("_tailWidth", &Trail::_tailWidth)
        .Field("_decayRate", &Trail::_decayRate)
        .Field("_stoppingThreshold", &Trail::_stoppingThreshold)
        .Field("_material", &Trail::_material)
        .Field("_triangulator", &Trail::_triangulator);
}

void Trail::OnWake() {
    // Smooth and the triangulators read the second point without a check, so there must be at
    // least two.
    _numPoints = std::max(_numPoints, 2);
    // Equal sizes matter: Smooth swaps the buffer with the history, and the side directions are
    // looked up by point index.
    for (auto* points : {&_lineHistory, &_crossDirCache, &_buffer}) points->resize(_numPoints);
    TavrinTrailRendererManager::CreateManager();
    Reset();
    TavrinTrailRendererManager::_pInstance()->Register(this);
}

void Trail::OnDestroy() {
    // The manager may already be gone, for instance when the whole scene is torn down.
    if (const auto manager = TavrinTrailRendererManager::_pInstance()) manager->DeRegister(this);
}

void Trail::Reset() {
    _lastPos = Owner()->Position();
    std::ranges::fill(_lineHistory, _lastPos);
}

void Trail::OnFrame() {
    const Vector3 position = Owner()->Position();
    // Both sides are squared, so the default 0.01 means a move of more than 0.1 in one frame.
    if ((position - _lastPos).LengthSquared() > _stoppingThreshold) {
        _velTime = 1;
    } else {
        // At the default rate of 4 the spacing takes a quarter of a second to fall from full to 0.
        _velTime = std::max(0.0f, _velTime - Time::Delta() * _decayRate);
        Smooth();
    }
    _lastPos = position;

    if ((position - _lineHistory.front()).LengthSquared() >= _pointSpacing * _pointSpacing) {
        // Drops the oldest point and frees the front slot for the new one.
        std::shift_right(_lineHistory.begin(), _lineHistory.end(), 1);
        _lineHistory.front() = position;
        Smooth();
    }
    if (Gizmos::AreVisible()) DrawDebug();
}

// Lays the points out again at the present spacing, along the recorded path.
void Trail::Smooth() {
    const auto& history = _lineHistory;
    const float spacing = _pPointSpacing();
    _buffer[0] = history[0];
    for (int k = 1, anchor = 0, steps = 1; k < _numPoints; ++k, ++steps) {
        const Vector3 segment = history[anchor + 1] - history[anchor];
        const Vector3 direction = segment.Normalized();
        _buffer[k] = _buffer[k - 1] + direction * spacing * steps;
        // The point has passed the end of its segment, so it is placed again along the mean of
        // this direction and the next. With 20 points the anchor stops at 18, which keeps anchor +
        // 1 and anchor + 2 inside the history.
        if ((_buffer[k] - history[anchor]).LengthSquared() > segment.LengthSquared() && anchor < _numPoints - 2) {
            const Vector3 nextDirection = (history[anchor + 2] - history[anchor + 1]).Normalized();
            _buffer[k] = _buffer[k - 1] + (direction + nextDirection) / 2 * spacing * steps;
            steps = 0;
            ++anchor;
        }
    }
    _lineHistory.swap(_buffer);
}

void Trail::DrawDebug() const {
    for (int i = 0; i < _numPoints; ++i) {
        Gizmos::SetColor(_colorGradient.Evaluate(static_cast<float>(i) / _numPoints));
        Gizmos::DrawSphere(_lineHistory[i], 0.1f);
        if (i > 0) Gizmos::DrawLine(_lineHistory[i - 1], _lineHistory[i]);
    }
}
