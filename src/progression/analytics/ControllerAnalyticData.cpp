/*
 * Gathers the figures of one ride from game events and hands them out as a single record. On start
 * it loads the ride number, then subscribes its handlers; StartRun clears the figures, the
 * handlers add to them while the ride lasts, and EndRun fills in distance, credits and duration
 * before it raises the end event. Listeners read the ride through GetRunData, so the figures must
 * be complete by then. They stay readable until the next StartRun.
 */
#include "progression/analytics/ControllerAnalyticData.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MoveAttack.h"
#include "actors/weapons/HitBox.h"
#include "engine/base/Global.h"
#include "flow/SafeTimer.h"
#include "progression/analytics/ProjectAnalyticsFacade.h"
#include "progression/missions/MissionManager.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/death/ControllerDeath.h"

using namespace engine;
using namespace GameDefines;
using TavrinEngine::SaveData::SaveDataFacade;
using eEndCause = ControllerAnalyticData::eEndCause;

namespace {

struct Statics {
    Ref<ControllerAnalyticData> _instance;
    Event<> onRunStart;
    Event<> onRunEnd;
};

// Sorts a damage type into an end cause. A type that is not listed gives an empty result rather
// than UNKNOWN, so callers can tell the two apart: OnPlayerDied then keeps the cause it had, and
// OnEnemyDefeat counts nothing.
std::optional<eEndCause> CauseOf(int damageType) {
    namespace Core = eDamageTypeCore;
    namespace Project = eDamageTypeProject;
    switch (damageType) {
        case Core::DEFAULT:
        case Core::FIRE:
        case Project::PICKUP:
        case Project::FALLING: return eEndCause::UNKNOWN;
        case Core::BULLET:
        case Core::PROJECTILE:
        case Project::BLADE_RANGED:
        case Project::POISON_RANGED:
        case Project::COLD_RANGED:
        case Project::FIRE_RANGED: return eEndCause::GUN;
        case Core::IMPACT:
        case Project::BLADE_MELEE:
        case Project::SPECIAL_BLADE:
        case Project::POISON_MELEE:
        case Project::COLD_MELEE:
        case Project::FIRE_MELEE: return eEndCause::SWORD;
        case Project::OBSTACLE:
        case Project::IMPACT:
        case Project::DEAD_FRIEND: return eEndCause::CAR;
        case Project::MINE: return eEndCause::MINE;
        default: return std::nullopt;
    }
}

float PlayTime() { return ProjectAnalyticsFacade::_pSafeTimer()._pTimeSecs(); }

}  // namespace

Ref<ControllerAnalyticData> ControllerAnalyticData::_pInstance() { return Global<Statics>()._instance; }

Event<>& ControllerAnalyticData::_pOnRunStart() { return Global<Statics>().onRunStart; }

Event<>& ControllerAnalyticData::_pOnRunEnd() { return Global<Statics>().onRunEnd; }

RunAnalyticData ControllerAnalyticData::GetRunData() const {
    // Filled by position, so the order must match the fields of RunAnalyticData. Many neighbours
    // are ints, and two of them swapped would still compile and report wrong figures.
    return {
        _runNumber,        _ride._bike,           _ride._endCause,         _ride._distance,        _ride._credits,
        _ride._duration,   _ride._pickupHealth,   _ride._pickupBoosts,     _ride._pickupAmmo,      _ride._pickupCredits,
        _ride._shotsFired, _ride._swordHits,      _ride._swordMisses,      _ride._boost,           _ride._boostEmpty,
        _ride._ramps,      _ride._enemyDefeatGun, _ride._enemyDefeatSword, _ride._completedMission};
}

void ControllerAnalyticData::OnWake() { Global<Statics>()._instance = this; }

void ControllerAnalyticData::OnStart() {
    using Self = ControllerAnalyticData;
    SaveDataFacade::_pOnSave().Add(this, &Self::SaveData);
    // Loaded before StartRun is subscribed, so that the first ride counts on from the saved
    // number.
    LoadData();
    GameController::_pOnGameRunStart().Add(this, &Self::StartRun);
    GameController::_pOnGameRunFinish().Add(this, &Self::EndRun);
    GameController::_pOnGameQuitEarly().Add(this, &Self::OnGameQuitEarly);
    ActorLogicBike::_pOnPlayerDied().Add(this, &Self::OnPlayerDied);
    ActorLogicBike::_pOnPickupCollected().Add(this, &Self::OnPickupCollected);
    ActorLogicBike::_pOnProjectileFired().Add(this, &Self::OnProjectileFired);
    HitBox::_pOnSwordHit().Add(this, &Self::OnSwipeHit);
    MoveAttack::_OnSwipeStarted().Add(this, &Self::OnSwipeBegin);
    MoveAttack::_onSwipeEnd().Add(this, &Self::OnSwipeEnd);
    ControllerSpecialMove::_OnSpecialMoveStart().Add(this, &Self::OnBoost);
    ControllerSpecialMove::_OnSpecialBarEmpty().Add(this, &Self::OnBoostEmpty);
    ActorLogicBike::_pOnRampJumped().Add(this, &Self::OnRampUsed);
    ActorLogicBike::_pOnAiDied().Add(this, &Self::OnEnemyDefeat);
    MissionManager::_onMissionComplete().Add(this, [this](const auto&) { OnMissionComplete(); });
}

void ControllerAnalyticData::SaveData() { SaveDataFacade::SetInt(KEY_RUNS, _runNumber); }

void ControllerAnalyticData::LoadData() { _runNumber = SaveDataFacade::GetInt(KEY_RUNS, 0); }

void ControllerAnalyticData::StartRun() {
    // Names the bike and returns the other fields to their defaults, so the counters are 0 and the
    // cause is NONE.
    _ride = {EnumName(GameController::_pInstance()->_pCurrentBike())};
    // At the largest int the number stays put, since adding to it would overflow.
    if (_runNumber < std::numeric_limits<int>::max()) ++_runNumber;
    // The analytics listener reads the bike and the ride number at once, so both must be set by
    // now.
    _pOnRunStart()();
    _runStartTime = PlayTime();
}

void ControllerAnalyticData::EndRun() {
    const auto ride = GameController::_pInstance();
    _ride._distance = ride->Distance;
    _ride._credits = static_cast<float>(ride->_pStudsCollectedThisRun());
    // A fall below the road ends the ride with a quiet death, which raises no death event to tell its cause.
    if (_ride._endCause == eEndCause::NONE && ride->_pHasPlayerLeftTheRoad()) {
        // FALLING is listed in CauseOf, so the result holds a value, here UNKNOWN.
        _ride._endCause = *CauseOf(eDamageTypeProject::FALLING);
    }
    _runEndTime = PlayTime();
    _ride._duration = _runEndTime - _runStartTime;
    _pOnRunEnd()();
}

void ControllerAnalyticData::OnPlayerDied(ControllerDeath* death) {
    if (!death) return;
    // A skipped death counts as DUMPSTER whatever the damage type.
    _ride._endCause =
        death->_pSkipDeath() ? eEndCause::DUMPSTER : CauseOf(death->_pDamageType()).value_or(_ride._endCause);
}

void ControllerAnalyticData::OnPickupCollected(ePickUpType type) {
    _ride._pickupHealth += type == ePickUpType::HEALTH;
    _ride._pickupAmmo += type == ePickUpType::AMMO;
    _ride._pickupBoosts += type == ePickUpType::ENERGY;
    _ride._pickupCredits += type == ePickUpType::STUDS;
}

void ControllerAnalyticData::OnSwipeHit() {
    _hitThisSwipe = true;
    // Each hit event counts: a swipe that raises two adds 2 hits and no miss.
    ++_ride._swordHits;
}

void ControllerAnalyticData::OnEnemyDefeat(int damageType) {
    // An empty cause equals neither, so FIRE_RANGED adds 1 to the gun count while MINE adds
    // nothing to either.
    _ride._enemyDefeatGun += CauseOf(damageType) == eEndCause::GUN;
    _ride._enemyDefeatSword += CauseOf(damageType) == eEndCause::SWORD;
}
