/*
 * Turns a bike's pose and road data into avoidance, obstacle choices and attack moves. FixedUpdate
 * lets the base layers refresh the road data, then applies the kill floor; Update works from what
 * the last fixed step left. Behaviours are looked up in the table here first and in the base
 * layers after it. Retreat and Stun push onto the MOVE stack, and their state is read back from
 * its top.
 */
#include "ai/brains/BrainBike.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "ai/behaviours/BehaviourKind.h"
#include "ai/behaviours/attacks/BehaveAttackBike.h"
#include "ai/behaviours/roots/BehaveRootBikeArmed.h"
#include "ai/behaviours/steering/BehaveMoveFlankAndStop.h"
#include "ai/behaviours/steering/BehaveMoveObstacleManeuver.h"
#include "ai/behaviours/steering/BehaveMoveRetreat.h"
#include "ai/behaviours/steering/BehaveMoveStun.h"
#include "ai/behaviours/steering/BehaveMoveToTargetOffset.h"
#include "ai/behaviours/steering/BehaveMoveToTargetOffsetWithFallBack.h"
#include "ai/driving/BikeAvoidance.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "ride/road/RoadData.h"

using namespace engine;
using GameDefines::eWeaponType;

namespace {

constexpr BehaviourKind BIKE_BEHAVIOURS[] = {
    BehaviourKind::Of<BehaveMoveToTargetOffset>("MOVE_TO_TARGET_OFFSET"),
    BehaviourKind::Of<BehaveMoveFreeDriveHoverTarget>("MOVE_FREE_DRIVE_HOVER_TARGET"),
    BehaviourKind::Of<BehaveAttackMelee>("ATTACK_MELEE"),
    BehaviourKind::Of<BehaveMoveToTargetOffsetWithFallBack>("MOVE_TO_TARGET_OFFSET_WITH_FALLBACK"),
    BehaviourKind::Of<BehaveRootBike>("ROOT_BIKE"),
    BehaviourKind::Of<BehaveAttackRanged>("ATTACK_RANGED"),
    BehaviourKind::Of<BehaveAttackObstacle>("ATTACK_OBSTACLE"),
    BehaviourKind::Of<BehaveRootBikeRangeIfPoss>("ROOT_BIKE_RANGEIFPOSS"),
    BehaviourKind::Of<BehaveRootBikeAllAttackTypes>("ROOT_BIKE_ALLATTACKS"),
    BehaviourKind::Of<BehaveMoveObstacleManeuver>("MOVE_OBSTACLE_MANEUVER"),
    BehaviourKind::Of<BehaveMoveFlankAndStop>("MOVE_FLANK_AND_STOP"),
    BehaviourKind::Of<BehaveMoveRetreat>("MOVE_RETREAT"),
    BehaviourKind::Of<BehaveMoveStun>("MOVE_STUN"),
};

}  // namespace

void BrainBike::Describe(Type<BrainBike>& type) {
    type.Base<BrainVehicle>().Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>();
}

BrainBike::BrainBike(Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp)
    : BrainVehicle(actorOwner, bp), _ownerBike(_ownerActor.As<ActorLogicBike>()) {
    // The base constructors may already have given up the owner. A brain without a bike gets no
    // avoidance object, so Update must test _ownerBike before it touches _bikeAvoidance.
    RequireOwner(_ownerBike != nullptr, DEBUG_LOG_PREFIX);
    if (_ownerBike) _bikeAvoidance = std::make_unique<BikeAvoidance>(this);
}

BrainBike::~BrainBike() = default;

int BrainBike::GetBehaviourEnumFromNameString(std::string_view name) const {
    const auto* kind = BehaviourKind::Find(BIKE_BEHAVIOURS, &BehaviourKind::name, name);
    return kind ? kind->id : BrainVehicle::GetBehaviourEnumFromNameString(name);
}

void BrainBike::CreateBehaviour(int behaviour, std::unique_ptr<BehaveBase>& slot) const {
    if (const auto* kind = BehaviourKind::Find(BIKE_BEHAVIOURS, &BehaviourKind::id, behaviour)) {
        slot = kind->create();
    } else {
        BrainVehicle::CreateBehaviour(behaviour, slot);
    }
}

bool BrainBike::_pIsRetreating() const { return GetCurrentBehaviourIdFromType(eBType::MOVE) == BehaveMoveRetreat::ID; }

bool BrainBike::_pIsStunned() const { return GetCurrentBehaviourIdFromType(eBType::MOVE) == BehaveMoveStun::ID; }

bool BrainBike::_pObstacleAttractsUs() const { return _avoidingObstacle && _avoidingObstacle->_pAiAttract(); }

bool BrainBike::_pConsiderActingOnObstacle() const {
    if (!_avoidingObstacle) return false;
    const float gap = std::abs(_avoidingObstacle->_pTargetPos().x - _ourTargetPos.x);
    // Only the sideways gap counts. At 8 units an obstacle that attracts is acted on, since 8 <=
    // 11, while one to avoid is ignored, since 8 > 6.
    return gap <= (_pObstacleAttractsUs() ? DIST_TO_AIMFOR_OBSTACLE : DIST_TO_AVOID_OBSTACLE);
}

void BrainBike::Retreat() {
    // NUM_BTYPE empties all four stacks. This also drops a retreat already running, which would
    // otherwise make the push be refused.
    RemoveBehaviour(eBType::NUM_BTYPE);
    PushBehaviour(BehaveMoveRetreat::ID, eBType::MOVE, false);
}

void BrainBike::Stun(float stunTime) {
    if (stunTime == 0) return;
    // Pushing a kind that already runs returns null, so a stunned bike reuses the behaviour on
    // top. Without replace, the covered move behaviour is only paused and resumes when the stun is
    // popped.
    BehaveBase* stun = _pIsStunned() ? _pMoveBehaviour() : PushBehaviour(BehaveMoveStun::ID, eBType::MOVE, false);
    if (!stun) return;
    static_cast<BehaveMoveStun*>(stun)->_pStunTime(stunTime);
    const auto data = _ownerBike ? _ownerBike->_pActorData() : nullptr;
    Log::Info(fmt::format("{} is stunned for {:g} s", data ? data->_pBlueprintName() : "A bike", stunTime));
}

void BrainBike::Initialise() {
    BrainVehicle::Initialise();
    // The base has just set the allegiance to NEUTRAL, so the bike's own side has to be set after
    // it.
    if (_ownerBike) _pAllegiance(_ownerBike->_pIsPlayer() ? eAllegiance::PLAYER : eAllegiance::ENEMY);
}

void BrainBike::Update() {
    if (!_shouldUpdate) return;
    BrainVehicle::Update();
    if (!_ownerBike) return;
    _bikeAvoidance->UpdateAvoidance(_destinationPos.x);
    // A velocity change is not scaled by elapsed time, so on a stopped clock it would be added
    // again every frame.
    if (Time::Scale() != 0) DampDriftTowardsPlayer();
    UpdateObstacleDetection();
}

void BrainBike::DampDriftTowardsPlayer() {
    const float drift = _ownerBike->_pVelocity().x;
    if ((drift > 0 && _bikeAvoidance->_pPlayerOnRightClose()) || (drift < 0 && _bikeAvoidance->_pPlayerOnLeftClose())) {
        // Takes a third off the drift: at 3 units to the right the change is -1, which leaves 2.
        _ownerBike->_pRigidbody()->AddForce({-drift / 3, 0, 0}, ForceMode::VelocityChange);
    }
}

void BrainBike::UpdateObstacleDetection() {
    if (_ownerBike->_pIsPlayer() || !_pRoadData()) return;
    const auto candidate = ActorDataNpc::FindNearestNpcOnRoadPoint(_pRoadData()->_idPointFollow, _ourTargetPos.z);
    // With nothing in mind, or once the held obstacle is behind the bike, the candidate is taken
    // even if it is empty, which leaves none in mind.
    if (!_avoidingObstacle || _avoidingObstacle->_pPosition().z < _ourPos.z + DIST_TO_STOP_CONSIDERING_OBSTACLE) {
        _avoidingObstacle = candidate;
    } else if (candidate && (_pObstacleAttractsUs() || !_pConsiderActingOnObstacle())) {
        // An obstacle to avoid is kept while it is near enough to act on, so the bike does not
        // change its mind halfway. One at 9 units sideways is too far (9 > 6) and gives way to a
        // candidate at 4.
        const auto gapTo = [&](Ref<ActorLogicNpc> npc) { return std::abs(npc->_pPosition().x - _ourPos.x); };
        if (gapTo(candidate) < gapTo(_avoidingObstacle)) _avoidingObstacle = candidate;
    }
}

void BrainBike::FixedUpdate() {
    if (!_shouldUpdate) return;
    BrainVehicle::FixedUpdate();
    ApplyKillFloor();
}

void BrainBike::ApplyKillFloor() {
    // Until a road point has been found the centre is only the world's origin.
    const RoadData* road = _pRoadData();
    if (!road || !road->_pPointUs() || !_ownerBike || !_ownerBike->_pIsAlive()) return;
    // Both sides are squared, so 10000 means 100 units in any direction: at 99 units 9801 is below
    // it and the bike lives, at 100 it dies.
    if ((_ourPos - road->_centreCurrent).LengthSquared() < RADIUS_KILL_SPHERE_SQRD) return;
    _ownerBike->TakeDamage(_ownerBike->_pHealth(), _ourPos, Vector3::Up(), -1, true,
                           GameDefines::eDamageTypeCore::DEFAULT);
}

void BrainBike::UpdateAttacks() {
    // Only a player's bike gets a movement system here; for others the request is merely cleared
    // at the end.
    MovementSystemBase* moves = _ownerBike->_pIsPlayer() ? _ownerBike->_pMovementSystem() : nullptr;
    const auto attack = [&](eWeaponType weapon, uint32_t move) {
        _weaponInUse = _ownerBike->GetWeaponOfType(weapon);
        moves->PlayMove(move, true, true);
    };
    if (moves && _attackRequested == ATTACK_ID_RANGED) {
        if (!_ownerBike->_pCouldUseStars()) return;  // the request waits for a star
        // A request made during the cooldown is dropped: with the last finish at 10, a cooldown of
        // 0.5 and the clock at 10.3, nothing plays and the request is cleared below. The initial
        // time is the lowest float, so a first attack passes.
        if (Time::Now() - _timeOfLastAttackRanged >= _ownerBike->_pShortestWeaponCoolDownRanged()) {
            attack(eWeaponType::STAR, MoveProjectileWithBuildUp::MOVE_STATIC_HASH);
        }
    } else if (moves && _attackRequested == ATTACK_ID_MELEE) {
        if (Time::Now() - _timeOfLastAttackMelee >= _ownerBike->_pShortestWeaponCoolDownMelee() &&
            moves->_pCurrentMoveHash() != MoveProjectileWithBuildUp::MOVE_STATIC_HASH) {
            attack(eWeaponType::KATANA, MoveSwipeWithBuildUp::MOVE_STATIC_HASH);
        }
    }
    BrainVehicle::UpdateAttacks();
}
