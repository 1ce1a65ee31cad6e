/*
 * Rides the bike by injecting key events, steering towards a chosen x on the road. Update steers
 * once a frame, but picks a new line and considers an attack just once in FramesPerGlance frames.
 * LookAhead turns enemies, pickups and traffic into spots with a cost and a time, and ChooseLine
 * takes the line with the lowest sum. The line, the held key and the count of glances at a near
 * enemy last from frame to frame.
 */
#include "playtest/Pilot.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorDataBase.h"
#include "actors/pickups/ActorLogicPickup.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Input.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/TargetMarker.h"

using namespace engine;

namespace {

// At 60 frames a second this makes four glances a second; the two counts below are in glances, so
// a blow comes every 45 frames at most.
constexpr int FramesPerGlance = 15;
constexpr int GlancesPerBlow = 3;
constexpr int GlancesPerThrow = 6;
constexpr float SightSeconds = 2;
constexpr float LateralSpeed = 14;    // what it counts on, in units per second
constexpr float SteeringLead = 0.2f;  // seconds that the bike drifts on after a key is let go
constexpr float OutermostLine = 14;
constexpr float BikeHalfWidth = 1.5f;  // with a margin
constexpr float SwordReach = 5.5f;

constexpr float CrashCost = 100;
constexpr float PickupWorth = 25;
constexpr float FoeWorth = 10;  // of a line within a sword's reach of an enemy

// The box around all the colliders, or none without a collider, in which case the caller leaves
// the vehicle out.
std::optional<Bounds> BoundsOf(const ActorLogicNpc& npc) {
    std::optional<Bounds> bounds;
    for (const auto collider : npc.Owner()->GetComponentsInChildren<Collider>()) {
        if (!bounds) bounds = collider->WorldBounds();
        bounds->Encapsulate(collider->WorldBounds());
    }
    return bounds;
}

// Counts living squad members in a box around the bike; the limits reach to both sides, ahead and
// behind.
int CountFoes(const ActorLogicBike& bike, float across, float along) {
    int count = 0;
    for (const auto other : ActorDataBike::_pListActorLogicBikes()) {
        if (!other->_pIsAlive() || !other->_pIsMemberOfSquad()) continue;
        const Vector3 offset = other->_pPosition() - bike._pPosition();
        count += std::abs(offset.x) < across && std::abs(offset.z) < along;
    }
    return count;
}

}  // namespace

void Pilot::Update() {
    const Ref<ActorLogicBike> bike = GameController::FindPlayer();
    if (!bike || bike->_pIsDead()) return Hold(std::nullopt);

    if (++_frame % FramesPerGlance == 0) {
        _line = ChooseLine(*bike, _line);
        Fight(*bike);
    }
    const float error = _line - (bike->_pPosition().x + bike->_pVelocity().x * SteeringLead);
    Hold(std::abs(error) < 1 ? std::nullopt : std::optional(error < 0 ? Key::LeftArrow : Key::RightArrow));
}

std::vector<Pilot::Spot> Pilot::LookAhead(const ActorLogicBike& bike) {
    std::vector<Spot> spots;
    const auto add = [&](const Bounds& bounds, float speed, float cost) {
        const float z = bike._pPosition().z;
        // Something 45 ahead at speed 10 is 1.5 s away from a bike at 40. The floor of 1 keeps the
        // division sound when the other is as fast or faster, and a gap below 0 counts as no time.
        const float seconds = std::max(bounds.Min().z - z, 0.0f) / std::max(bike._pSpeed() - speed, 1.0f);
        if (bounds.Max().z > z - 2 && seconds < SightSeconds) {
            spots.push_back({bounds.center.x, bounds.extents.x, seconds, cost});
        }
    };
    for (const auto other : ActorDataBike::_pListActorLogicBikes()) {
        if (!other->_pIsAlive() || !other->_pIsMemberOfSquad()) continue;
        add({other->_pPosition(), {SwordReach - 1, 1, 2}}, other->_pVelocity().z, -FoeWorth);
    }
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        if (!actor->_pIsAlive()) continue;
        if (actor.As<ActorLogicPickup>()) add({actor->_pPosition(), Vector3::One()}, 0, -PickupWorth);

        const auto npc = actor.As<ActorLogicNpc>();
        if (auto bounds = npc && npc->_pAiAvoid() ? BoundsOf(*npc) : std::nullopt) {
            // Widening the obstacle by half the bike lets ChooseLine treat the bike as a point.
            bounds->extents.x += BikeHalfWidth;
            add(*bounds, npc->_pVelocity().z, CrashCost);
        }
    }
    return spots;
}

float Pilot::ChooseLine(const ActorLogicBike& bike, float lastLine) {
    const std::vector<Spot> spots = LookAhead(bike);
    const float x = bike._pPosition().x;
    float best = lastLine;
    float leastCost = Infinity;
    for (float line = -OutermostLine; line <= OutermostLine; ++line) {
        // Other things being equal it holds its line, and drifts back to the middle.
        float cost = 0.3f * std::abs(line - lastLine) + 0.35f * std::abs(line);
        for (const Spot& spot : spots) {
            // Where the bike can be by then, not the line itself: from 0 towards 10 with 0.5 s
            // left, it gets to 7.
            const float xThen = MoveTowards(x, line, LateralSpeed * spot.seconds);
            // Nearer spots weigh more, from double at 0 s down to nearly single at the edge of
            // sight: a crash 1 s away costs 150.
            if (std::abs(xThen - spot.x) < spot.halfWidth) cost += spot.cost * (2 - spot.seconds / SightSeconds);
        }
        if (cost < leastCost) {
            leastCost = cost;
            best = line;
        }
    }
    return best;
}

// Sends at most one key a glance: the special move first, then the sword, and a throw when no
// enemy is near.
void Pilot::Fight(const ActorLogicBike& bike) {
    const bool isBoostReady = ControllerSpecialMove::_pSpecialBarValueNormalised() > 0.95f;
    if (isBoostReady && !ControllerSpecialMove::_pSpecialActive() && CountFoes(bike, 12, 40) >= 2) {
        return Input::InjectKeyPress(Key::F);
    }
    _glancesAtFoe = CountFoes(bike, SwordReach, 3.5f) > 0 ? _glancesAtFoe + 1 : 0;
    if (_glancesAtFoe > 0) {
        if (_glancesAtFoe % GlancesPerBlow == 0) Input::InjectKeyPress(Key::Space);
        return;
    }
    const auto marker = TargetMarker::_pInstance();
    // Fight runs on multiples of FramesPerGlance, so this holds at frames 90, 180 and so on.
    if (marker && marker->_pInUse() && _frame / FramesPerGlance % GlancesPerThrow == 0) {
        Input::InjectKeyPress(Key::LeftAlt);
    }
}

void Pilot::Hold(std::optional<Key> key) {
    // Events go out on a change alone, with the old key released before the new one is pressed, so
    // at most one steering key is down.
    if (key == _heldKey) return;
    if (_heldKey) Input::Inject(KeyEvent{*_heldKey, false});
    if (key) Input::Inject(KeyEvent{*key, true});
    _heldKey = key;
}
