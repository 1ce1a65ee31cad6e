/*
 * Places, shows and hides one piece of road and follows where the player is in relation to it.
 * OnFrame works out the location anew and raises onPlayerEnter or onPlayerExit when it has changed
 * since the frame before. Deactivating also puts both locations back to Behind, so a piece that is
 * used again can raise its events again.
 */
#include "ride/road/EnvironmentSection.h"

#include "actors/bike/ActorLogicBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/reflection/Type.h"
#include "ride/GameController.h"
#include "ride/road/RoadPoint.h"

using namespace engine;

void EnvironmentSection::Describe(Type<EnvironmentSection>& type) {
    type.Field("_pId", &EnvironmentSection::_id)
        .Field("_connectionEnd", &EnvironmentSection::_connectionEnd)
        .Field("_roadPoints", &EnvironmentSection::_roadPoints)
        .Field("_useInFtue", &EnvironmentSection::_useInFtue);
}

void EnvironmentSection::ConnectTo(Ref<EnvironmentSection> other) {
    if (!other) return Log::Info("Other is null");
    if (!other->_connectionEnd) {
        return Log::Error(fmt::format("Can't connect {0} to {1} - {1} has no end connection", Owner()->Name(),
                                      other->Owner()->Name()));
    }
    Owner()->SetPosition(other->_connectionEnd->Position());
}

void EnvironmentSection::Activate() {
    if (IsActive) {
        Log::Error("Piece was already active - resetting", this);
        Reset();
    }
    IsActive = true;
    Owner()->SetActive(true);
}

void EnvironmentSection::DeactivateAndReset() {
    IsActive = false;
    Owner()->SetActive(false);
    Reset();
}

Ref<RoadPoint> EnvironmentSection::GetCurrentPoint(float z, bool withSpawners) const {
    Ref<RoadPoint> found;
    for (const Ref<RoadPoint>& point : _roadPoints) {
        if (withSpawners && !point->_pHasSpawners()) continue;
        // Kept before the test, so that running off the end leaves the last point accepted. With
        // points at 10, 20 and 30, z = 15 gives 20 and z = 99 gives 30; null means that no point
        // qualified.
        found = point;
        if (point->_pCentre().z >= z) break;
    }
    return found;
}

void EnvironmentSection::DrawPoints() const {
    for (const Ref<RoadPoint>& point : _roadPoints) point->DrawPoint();
}

void EnvironmentSection::OnFrame() {
    using enum EPlayerLocation;
    // Copied before the early return, so a hold loses no change: the first frame after it compares
    // with the last known location.
    prevPlayerLocation = PlayerLocation;
    const auto player = GameController::FindPlayer();
    if (!player || GameController::_pGameplayOnHold()) return;

    // Signed distance along the marker's forward axis, positive once the player is beyond its
    // plane. A sideways offset does not count.
    const auto distancePast = [&](const SceneObject& marker) {
        return Dot(marker.Forward(), player->_pPosition() - marker.Position());
    };
    if (distancePast(*Owner()) <= 0) {
        PlayerLocation = Behind;
    } else {
        const bool hasLeft = distancePast(*_connectionEnd) > GameDefines::GlobalDefines::DIST_TO_LEAVE_PREV_SECTION;
        PlayerLocation = hasLeft ? After : Inside;
    }

    if (prevPlayerLocation == Behind && PlayerLocation == Inside) onPlayerEnter(this);
    if (prevPlayerLocation == Inside && PlayerLocation == After) onPlayerExit(this);
}
