#include "playtest/Ending.h"

#include "actors/bike/ActorLogicBike.h"
#include "engine/scene/Time.h"
#include "playtest/Driver.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/Missions.h"
#include "ride/GameController.h"
#include "ride/road/RoadData.h"

using namespace engine;

namespace {

// Below the road, where the game gives the bike up; a ride may end there with the rider alive.
constexpr float OffRoadDepth = 10;
// The countdown and this watch read the same scaled clock, a frame apart.
constexpr float SlackSeconds = 0.1f;
// The best distance goes through the store as text.
constexpr float DistanceTolerance = 0.5f;
// A distance mission reads the ride's distance once a frame.
constexpr float MissionDistanceTolerance = 1.5f;

float ValueOf(const AMission& mission) { return mission._pProgress() * mission._targetValue; }

struct Ending {
    Ref<GameController> ride;  // the one that is running, else null
    float bestBefore = 0;
    float diedAt = -1;  // scaled seconds; below 0 while the player lives
    bool hasLeftTheRoad = false;
    // The distance missions that record the ride, with their values at its start.
    std::vector<std::pair<Ref<MissionDistance>, float>> distanceMissions;
    // Thrown after the frame: the game would catch it in its own callbacks.
    std::string failure;
};

void OnStart(Ending& ending) {
    ending.ride = GameController::_pInstance();
    ending.bestBefore = ending.ride->_pHighScore();
    ending.diedAt = -1;
    ending.hasLeftTheRoad = false;
    ending.distanceMissions.clear();
    const auto missions = MissionManager::_pInstance();
    for (const auto& mission : missions ? missions->_activeMissions : std::vector<Ref<AMission>>()) {
        const auto distance = mission.As<MissionDistance>();
        if (distance && distance->_pIsRecording()) ending.distanceMissions.emplace_back(distance, ValueOf(*distance));
    }
}

/// One ride has one distance: the results' and the missions'. A mission that a hit set back, or that was completed,
/// has stopped counting.
void CheckDistanceMissions(Ending& ending, float distance) {
    for (const auto& [mission, before] : ending.distanceMissions) {
        if (!mission || mission->_pIsCompleted() || mission->_endWhenPlayerTakesDamage) continue;
        const float moved = ValueOf(*mission) - before;
        if (std::abs(moved - distance) > MissionDistanceTolerance) {
            ending.failure = fmt::format("a ride of {:.0f} m moved the mission '{}' by {:.0f} m", distance,
                                         mission->Owner()->Name(), moved);
        }
    }
}

void OnFinish(Ending& ending) {
    const auto ride = GameController::_pInstance();
    if (!ending.failure.empty()) return;
    if (!ending.ride || ending.ride != ride) {
        ending.failure = "a ride ended that was not running";
        return;
    }
    const auto player = ride->Player;
    if (player && player->_pIsAlive() && !ending.hasLeftTheRoad) {
        ending.failure = fmt::format("the ride ended after {:.0f} m while the player still rode", ride->Distance);
    }
    // A ride counts its whole metres.
    const float best = std::max(ending.bestBefore, std::trunc(ride->Distance));
    if (std::abs(ride->_pHighScore() - best) > DistanceTolerance) {
        ending.failure = fmt::format("after a ride of {:.0f} m, with {:.0f} m the best before it, the best is {:.0f} m",
                                     ride->Distance, ending.bestBefore, ride->_pHighScore());
    }
    CheckDistanceMissions(ending, ride->Distance);
    ending.ride = nullptr;
}

void EndFrame(Ending& ending) {
    if (!ending.failure.empty()) throw Stuck(ending.failure);
    // A ride left from the pause menu ends with its scene, and has no results.
    if (!ending.ride) return;
    const auto player = ending.ride->Player;
    if (!player) return;
    const RoadData* road = player->_pRoadData();
    if (road && road->_centreCurrent.y - player->_pPosition().y > OffRoadDepth) ending.hasLeftTheRoad = true;
    if (player->_pIsAlive()) return;
    if (ending.diedAt < 0) ending.diedAt = Time::Now();
    const float since = Time::Now() - ending.diedAt;
    if (since > GameController::DEATH_CAM_DURATION + SlackSeconds) {
        throw Stuck(fmt::format("the player died {:.1f} s ago, and the ride goes on", since));
    }
}

}  // namespace

void WatchRideEnds(Driver& driver) {
    const auto ending = std::make_shared<Ending>();
    GameController::_pOnGameRunStart().Add([ending] { OnStart(*ending); });
    GameController::_pOnGameRunFinish().Add([ending] { OnFinish(*ending); });
    driver.Watch([ending] { EndFrame(*ending); });
}
