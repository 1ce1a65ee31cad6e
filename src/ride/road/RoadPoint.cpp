/*
 * Measures the point's width, guards changes to its spawn markers and draws it for debugging. The
 * width is taken once, on waking, so an edge moved later does not change it.
 */
#include "ride/road/RoadPoint.h"

#include "core/defines/GlobalDefines.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"

using namespace engine;

namespace {
constexpr size_t LANE_COUNT = 4;
constexpr float DEBUG_SPHERE_RADIUS = 0.4f;
}  // namespace

void RoadPoint::Describe(Type<RoadPoint>& type) {
    type.Field("_id", &RoadPoint::_id)
        .Field("_left", &RoadPoint::_left)
        .Field("_right", &RoadPoint::_right)
        .Field("_spawners", &RoadPoint::_spawners);
}

void RoadPoint::OnWake() {
    // Both edges are required because a missing one reads as the centre, which would pass off the
    // distance from the centre to the other edge as the full width.
    _width = _left && _right ? Distance(_pLeft(), _pRight()) : GameDefines::GlobalDefines::INVALID_FLOAT;
}

void RoadPoint::_pSpawners(Markers markers) {
    // One to three markers are refused and the old ones stay, while an empty list clears them.
    if (!markers.empty() && markers.size() < LANE_COUNT) {
        return Log::Error("RoadPoint, Set Spawners - the number supplied is wrong, set not allowed.");
    }
    _spawners = std::move(markers);
}

void RoadPoint::DrawPoint() const {
    const auto draw = [](Color color, Vector3 point, Vector3 lineEnd) {
        Gizmos::SetColor(color);
        Gizmos::DrawSphere(point, DEBUG_SPHERE_RADIUS);
        Gizmos::DrawLine(point, lineEnd);
    };
    draw(Color::Yellow(), _pCentre(), _pCentre() + Owner()->Up());
    if (_left) draw(Color::Red(), _pLeft(), _pCentre());
    if (_right) draw(Color::White(), _pRight(), _pCentre());
    for (const auto& marker : _spawners) {
        // Entries may be empty and are skipped here, though _pHasSpawners counts them.
        if (marker) draw(Color::Green(), marker->Position(), marker->Position() + marker->Forward());
    }
}
