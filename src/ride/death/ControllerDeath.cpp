/*
 * Picks the staging of a death from three sources, in order of preference: the skip that killed
 * the bike, a marked spot ahead, then the road. GatherDeathData has to come first, as it wipes the
 * last result and notes the cause and the direction of travel. KickOff then collects the
 * candidates and settles on one, which stays readable until the next reset. Without an owner the
 * data is invalid and KickOff does nothing.
 */
#include "ride/death/ControllerDeath.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicObstacle.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "engine/physics/Physics.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/death/DeathLocation.h"
#include "ride/road/RoadData.h"
#include "ride/road/RoadPoint.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr Vector3 BOXCAST_EXTENTS_HALF{100, 100, 1};
constexpr int BOXCAST_LAYERMASK = 1 << GlobalDefines::LAYER_DEATHOBJECT;
constexpr float BOXCAST_DIST = 100.0f;
constexpr float DIST_TRAVEL_MIN = 40.0f;
constexpr float DIST_TRAVEL_MAX = 100.0f;
constexpr float DIST_CLEARANCE_TO_ALLOW_ROAD_POINT = 8.0f;
constexpr float CHANGE_OF_CONSIDERING_ROAD_FIRST = 0.0f;

}  // namespace

// Assigning a fresh object returns each field except the owner to its default, so a field added
// later is reset as well.
void ControllerDeath::Reset() { *this = ControllerDeath(_owner); }

void ControllerDeath::GatherDeathData(int damageType, int killerId) {
    Reset();
    _killerId = killerId;
    _damageType = damageType;
    _hasValidData = static_cast<bool>(_owner);
    if (!_owner) return;
    const Vector3 forward = _owner->_pForward();
    // Taking z as positive makes the search run up the road even when the bike has spun round:
    // (0.6, 0, -0.8) becomes (0.6, 0, 0.8).
    _startDirection = Vector3(forward.x, 0, std::abs(forward.z)).Normalized();
}

void ControllerDeath::KickOff() {
    if (!_hasValidData) return;
    _running = true;
    // The three searches fill the fields that ChooseDeathLocation reads, so they have to run
    // before it.
    FindSkip();
    ConvertObjectsToLocations();
    FindRoadLocation();
    ChooseDeathLocation();
    if (const auto sound = SoundFacade::_pInstance()) sound->FadeMusicOut(GlobalDefines::AUDIO_FADE_TIME_DEATH);
    ActorDataNpc::StopAllTraffic();
}

void ControllerDeath::FindSkip() {
    if (_damageType != GameDefines::eDamageTypeProject::OBSTACLE) return;
    if (!ActorDataNpc::FindActorLogicNpc(_killerId, _skip)) return;
    // The killer must carry the skip tag and also be an obstacle; otherwise it is dropped and the
    // choice goes on to spots and road.
    if (_skip->Owner()->Tag() != GlobalDefines::TAG_SKIP || !_skip.As<ActorLogicObstacle>()) _skip = nullptr;
}

void ControllerDeath::ConvertObjectsToLocations() {
    _locationsToConsider.clear();
    for (const RaycastHit& hit : Physics::BoxCastAll(_owner->_pTargetPos(), BOXCAST_EXTENTS_HALF, _startDirection,
                                                     Quaternion::Identity(), BOXCAST_DIST, BOXCAST_LAYERMASK)) {
        if (hit.distance < DIST_TRAVEL_MIN || hit.distance > DIST_TRAVEL_MAX) continue;
        const auto spot = hit.object->GetComponent<DeathLocation>();
        // Spots that face against the direction of travel, or square to it, are left out.
        if (!spot || Dot(spot->_location->Forward(), _startDirection) <= 0) continue;
        // This also sets the score, without which the comparison in ChooseDeathLocation would use
        // old values.
        spot->_pDistToPoint(hit.distance);
        _locationsToConsider.push_back(spot);
    }
}

void ControllerDeath::FindRoadLocation() {
    const RoadData* road = _owner->_pRoadData();
    if (!road || !road->_pPointFollow()) return;
    const Vector3 centre = road->_pPointFollow()->_pCentre();
    if (ActorDataNpc::GetDistanceToNearestNpc(centre) > DIST_CLEARANCE_TO_ALLOW_ROAD_POINT) _roadPosition = centre;
}

void ControllerDeath::ChooseDeathLocation() {
    if (_skip) {
        ChosenData& choice = _chosenData.emplace(DeathType::SKIP);
        choice._animId = GlobalDefines::ANIMINDEX_SKIP;
        choice._forward = Vector3::Forward();
        choice._position = _skip->_pTargetPos();
        choice._skip = _skip.As<ActorLogicObstacle>();
        return;
    }

    Ref<DeathLocation> best;
    // At 0, a draw above 0 lets the spots compete, which leaves the road as the fallback. With a
    // uniform draw from 0 to 1, a value of 0.3 would pass over the spots about 30% of the time,
    // though only when there is a road position.
    if (!_roadPosition || Random::Value() > CHANGE_OF_CONSIDERING_ROAD_FIRST) {
        for (const auto& spot : _locationsToConsider) {
            if (!best || spot->CompareTo(*best) < 0) best = spot;
        }
    }
    // With neither candidate, _chosenData stays empty and _pChosenData returns null.
    _inError = !best && !_roadPosition;
    if (_inError) return;

    ChosenData& choice = _chosenData.emplace(best ? DeathType::LOCATION : DeathType::ROAD);
    choice._deathLoc = best;
    choice._animId = best ? best->_animIndex : CollectionExtensions::GetRandom(GlobalDefines::ANIMINDEX_ROAD_DEATH);
    // A chosen spot also gets the road's position when there is one. Without it these two fields
    // keep their defaults, and _deathLoc identifies the place.
    if (_roadPosition) {
        choice._forward = Vector3::Forward();
        choice._position = *_roadPosition;
    }
}
