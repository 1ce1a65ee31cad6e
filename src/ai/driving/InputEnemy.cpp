/*
 * Turns the brain's steering into throttle and steer values for an enemy bike. The throttle
 * departs from the brain while the bike is in the air, after its death and once the player is
 * dead, and it carries state from call to call; the steering is passed on directly. The traffic
 * check stands apart from both and only stores its advice.
 */
#include "ai/driving/InputEnemy.h"

#include "actors/bike/ActorLogicBike.h"
#include "ai/brains/BrainBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "ride/GameController.h"

using namespace engine;

namespace {

constexpr float DEATH_DECELERATION = 0.5f;  // throttle per second
constexpr float TRAFFIC_RAY_LENGTH = 30;
constexpr float TRAFFIC_STEER = 0.3f;
constexpr float TRAFFIC_REACTION_SECONDS = 0.5f;

Ref<ActorLogicBike> RidingPlayer() {
    const auto game = GameController::_pInstance();
    return game ? game->Player : nullptr;
}

}  // namespace

InputEnemy::InputEnemy() : _lastCheckForTrafficTime(Random::Value() * CHECK_FOR_TRAFFIC_INTERVAL) {}

// Floor rounds down, so negative values wrap upwards: -0.25 gives 0.75.
float InputEnemy::Frac(float v) { return v - std::floor(v); }

void InputEnemy::Update() {
    if (!RidingPlayer()) return;
    _offsetTime += Time::Delta() * (std::sin(Time::Now()) + 1);
    _attackReactionTime = ATTACK_REACTION_TIME;
}

float InputEnemy::AccelAmount() {
    const Ref<ActorLogicBike> player = RidingPlayer();
    const Ref<ActorLogicBike> bike = _pOwnerBike();
    if (!enabled || !player || !bike) return 0;
    // Starts from the 1 set while alive, so it reaches 0 after two seconds and then turns
    // negative. Each call takes off a whole frame's worth, so calling twice in a frame doubles the
    // rate.
    if (bike->_pIsDead()) return _deathAccel -= DEATH_DECELERATION * Time::Delta();
    _deathAccel = 1;
    if (player->_pIsDead()) return 1;
    if (!bike->_pIsGrounded()) return _lastAccel;
    return bike->_pBrainBike() ? _lastAccel = bike->_pBrainBike()->_pSteerVert() : 1;
}

float InputEnemy::Steer() {
    const Ref<ActorLogicBike> bike = _pOwnerBike();
    if (!enabled || !bike || bike->_pIsDead() || !bike->_pBrainBike()) return 0;
    return bike->_pBrainBike()->_pSteerHoriz();
}

void InputEnemy::CheckForTraffic() {
    _lastCheckForTrafficTime = Time::Now();
    _avoidTrafficSteerOverride = 0;
    if (!_pOwnerBike() || !(VehicleRaycast(-1) || VehicleRaycast(1))) return;
    // The sign is opposite to that of x: at x = -4 the advice is 0.3, at x = 4 it is -0.3.
    _avoidTrafficSteerOverride = _pOwnerBike()->_pPosition().x < 0 ? TRAFFIC_STEER : -TRAFFIC_STEER;
    _lastCheckForTrafficTime += TRAFFIC_REACTION_SECONDS;
}

// Needs an owner bike, which the caller has checked. The ray follows the world's forward axis, not
// the bike's heading.
bool InputEnemy::VehicleRaycast(float offsetX) const {
    return Physics::Raycast(_pOwnerBike()->_pPosition() + Vector3(offsetX, 1, 0), Vector3::Forward(),
                            TRAFFIC_RAY_LENGTH, 1 << GameDefines::GlobalDefines::LAYER_NPC_VEHICLE)
        .has_value();
}
