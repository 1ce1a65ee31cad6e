/*
 * Runs the riding tutorial as a state machine that teaches steering, enemy warnings, melee, ranged
 * and special attacks. SwitchToState moves between steps: LeaveState undoes the old one, then
 * EnterState announces the new one and adds its listeners. Listeners or the frame update start a
 * countdown, UpdateTimeTillPause freezes time when it runs out, and the player's answer sets time
 * running again. The static input checks read the same state to hold back moves that have not been
 * taught yet.
 */
#include "ride/tutorial/ControllerFtue.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputBase.h"
#include "actors/moves/MovementSystemBase.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/visuals/ActorVisualBike.h"
#include "ai/squads/SquadBikers.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "progression/missions/MissionManager.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/encounters/ControllerArea.h"

using namespace engine;
using enum eStateFtue;

namespace {

InputBase* PlayerInput() {
    const auto player = GameController::FindPlayer();
    return player ? player->_pUserInput().get() : nullptr;
}

float PlayerSteering() {
    InputBase* input = PlayerInput();
    return input ? input->Steer() : 0;
}

}  // namespace

ControllerFtue::Statics& ControllerFtue::Shared() { return Global<Statics>(); }

// The input checks below dereference the instance only after this has returned true, and they
// allow everything when it returns false.
bool ControllerFtue::_pFtueActive() {
    return _pInstance() && Facades<FlowFacade>::Instance() && _pInstance()->_stateCurrent < DONE;
}

bool ControllerFtue::_pInputAllowedMovement() { return !_pFtueActive() || _pInstance()->_stateCurrent != START; }

// During its own lesson melee stays blocked until the freeze has set _passedMeleeTeach. The
// comparison relies on the order of the enumerators.
bool ControllerFtue::_pInputAllowedMelee() {
    if (!_pFtueActive()) return true;
    const eStateFtue state = _pInstance()->_stateCurrent;
    return state == MELEE_TEACH ? _pInstance()->_passedMeleeTeach : state > MELEE_TEACH;
}

bool ControllerFtue::_pInputAllowedRanged() {
    if (!_pFtueActive()) return true;
    const eStateFtue state = _pInstance()->_stateCurrent;
    // Compared with SPECIAL_TEACH, not RANGED_TEACH, so throwing is blocked again during the
    // special lesson.
    return state == RANGED_TEACH ? _pInstance()->_passedRangedTeach : state > SPECIAL_TEACH;
}

bool ControllerFtue::_pInputAllowedSpecial() {
    if (!_pFtueActive()) return true;
    const eStateFtue state = _pInstance()->_stateCurrent;
    // The lesson's own freeze, not the player's pause: the move would set the ride running behind the pause screen.
    const auto game = GameController::_pInstance();
    const bool isLessonFrozen = Time::Scale() == 0 && !(game && game->_pIsPaused());
    return state == SPECIAL_TEACH ? isLessonFrozen : state > SPECIAL_TEACH;
}

bool ControllerFtue::_pTargetMarkerUsed() { return !_pFtueActive() || _pInstance()->_stateCurrent == RANGED_TEACH; }

void ControllerFtue::SaveState(eStateFtue state) {
    // Only these states are checkpoints. A ride that goes from AI_TEACH to MELEE_TEACH and ends
    // there resumes at AI_TEACH, because the melee state was not written.
    if (state != START && state != AI_TEACH && state != SPECIAL_TEACH && state < DONE) return;
    KeyValueStore::SetInt(SAVE_KEY, static_cast<int>(state));
    KeyValueStore::Save();
}

void ControllerFtue::LoadState() {
    if (!_pInstance()) return;
    // The clamp keeps a stray stored number within the range of states, which also index
    // GAMEPLAY_AREAS.
    _pInstance()->_stateCurrent = eStateFtue(Clamp(KeyValueStore::GetInt(SAVE_KEY), 0, static_cast<int>(DONE)));
}

void ControllerFtue::ResetFtueBeforeFlowReachesIt() {
    if (!_pInstance()) return;
    // Set directly rather than through SwitchToState, so no start or end events are raised and no
    // area is created.
    _pInstance()->_stateCurrent = START;
    SaveState(START);
}

void ControllerFtue::CancelAndClearFtue() {
    const auto tutorial = _pInstance();
    // Even without a controller the tutorial is stored as done, so a later LoadState finds it
    // finished.
    if (!tutorial) return SaveState(DONE);
    _OnShowHudFull()();
    tutorial->_timeTillPause = 0;
    tutorial->SwitchToState(DONE);
    const auto game = GameController::_pInstance();
    // Settled last, because LeaveState may have set the scale to 1 during the player's pause, and
    // it does not unfreeze the ranged or special lesson at all.
    Time::SetScale(game && game->_pIsPaused() ? 0 : 1);
}

void ControllerFtue::MakeAllBikesRetreat() {
    // Iterates over a copy, so a retreat that changes the live list cannot invalidate the loop.
    for (const auto bike : std::vector(ActorDataBike::_pListActorLogicBikes())) {
        if (bike && bike->_pIsAlive() && !bike->_pIsPlayer()) bike->Retreat();
    }
}

void ControllerFtue::OnWake() {
    _raceStarted = false;
    // The first controller survives scene changes, so one that wakes later in another scene
    // removes itself.
    if (_pInstance()) return Destroy(Owner());
    Shared()._instance = this;
    Owner()->KeepAcrossScenes();
}

void ControllerFtue::OnRaceStart() {
    // A ride that ended in the middle of a lesson leaves that lesson's listeners and countdown behind.
    StopListening();
    _timeTillPause = 0;

    _raceStarted = true;
    SetGamePlayAreaForState(_stateCurrent);
    _OnGameStart()();
    LoadState();
    // LoadState only sets the field; the switch runs the entry work. LeaveState comes first for
    // the loaded state, so resuming at AI_TEACH raises _OnAiTeachEnd and then _OnAiTeachStart.
    SwitchToState(_stateCurrent);
}

void ControllerFtue::SwitchToState(eStateFtue newState) {
    // Has to come before the assignment, since LeaveState reads _stateCurrent to know what to
    // undo.
    LeaveState();
    _stateCurrent = newState;
    _timeInState = 0;
    SaveState(newState);
    SetGamePlayAreaForState(newState);
    // Last, so that listeners called from here already see the new state, its checkpoint and its
    // area.
    EnterState();
}

// Covers every event that EnterState subscribes to; a listener added there must be removed here
// too, or it would fire in later states and be added twice on a repeat.
void ControllerFtue::StopListening() {
    ActorVisualBike::_OnWarningShown().RemoveAll(this);
    ActorLogicBase::_OnDeathAnyActor().RemoveAll(this);
    TargetMarker::_OnTargetLock().RemoveAll(this);
    SquadBikers::_OnSquadFull().RemoveAll(this);
    ControllerSpecialMove::_OnSpecialMoveStart().RemoveAll(this);
}

void ControllerFtue::LeaveState() {
    StopListening();
    switch (_stateCurrent) {
        case MOVEMENT_TEACH: _OnMovementTeachEnd()(); break;
        case AI_TEACH:
            _OnAiTeachEnd()();
            Time::SetScale(1);
            break;
        case MELEE_TEACH:
            _OnMeleeTeachEnd()();
            Time::SetScale(1);
            break;
        case RANGED_TEACH: _OnRangedTeachEnd()(); break;
        case SPECIAL_TEACH:
            // The exchange empties the saved value, so the limit is put back once. When a ride
            // ended in this lesson, the next start restores it here before EnterState saves it
            // again; otherwise the lesson's limit would be taken for the normal one.
            if (const auto saved = std::exchange(_maxAttackersBeforeFtue, std::nullopt)) {
                ControllerGameFeatures::_pMaxEngagingAi(*saved);
            }
            break;
        default: break;
    }
}

void ControllerFtue::EnterState() {
    switch (_stateCurrent) {
        case MOVEMENT_TEACH:
            // Zero means that no steering has been recorded yet.
            _movementRegistered = 0;
            _OnMovementTeachStart()();
            break;
        case AI_TEACH:
            _movementRegistered = 0;
            _OnAiTeachStart()();
            ActorVisualBike::_OnWarningShown().Add(this, &ControllerFtue::OnWarningDiamondShown);
            break;
        case MELEE_TEACH:
            _passedMeleeTeach = false;
            _playerBike = GameController::FindPlayer();
            ActorLogicBase::_OnDeathAnyActor().Add(this, &ControllerFtue::OnEnemyDeath);
            break;
        case RANGED_TEACH:
            _OnRangedTeachStart()();
            _passedRangedTeach = false;
            _playerBike = GameController::FindPlayer();
            TargetMarker::_OnTargetLock().Add(this, &ControllerFtue::OnTargetLocked);
            ActorLogicBase::_OnDeathAnyActor().Add(this, &ControllerFtue::OnEnemyDeath);
            break;
        case SPECIAL_TEACH:
            _OnSpecialTeachStart()();
            _maxAttackersBeforeFtue = ControllerGameFeatures::_pMaxEngagingAi();
            ControllerGameFeatures::_pMaxEngagingAi(AI_FOR_SPECHIALTEACH);
            // Passes just the missing part: with a maximum of 100 and a value of 30 the change is
            // 70, so the bar is full for the lesson.
            ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax() -
                                                    ControllerSpecialMove::_pBarValue());
            SquadBikers::_OnSquadFull().Add(this, &ControllerFtue::OnSquadFull);
            ControllerSpecialMove::_OnSpecialMoveStart().Add(this, &ControllerFtue::OnSpecialStart);
            break;
        case SHOW_FULL_HUD:
            _OnShowHudFull()();
            MakeAllBikesRetreat();
            break;
        case DONE: OnFinishFtueAndStartGameProper(); break;
        default: break;
    }
}

void ControllerFtue::SetGamePlayAreaForState(eStateFtue state) {
    // Indexed by the state's number, so the table must follow the order of the enum. NO_CHANGE
    // keeps the area that stands.
    const std::string_view area = GAMEPLAY_AREAS.at(static_cast<size_t>(state));
    if (area == NO_CHANGE || !GameController::_pInstance()) return;
    ControllerArea::CreateAreaController("");
    if (!area.empty()) ControllerArea::CreateAreaController(std::string(area));
}

// Also runs at the start of each ride once DONE is stored, because OnRaceStart enters the loaded
// state.
void ControllerFtue::OnFinishFtueAndStartGameProper() {
    const auto game = GameController::_pInstance();
    if (!game) return;
    if (game->Player) game->_pPlayerStartZ(game->Player->Owner()->Position().z);
    if (const auto missions = MissionManager::_pInstance()) missions->StartRecording();
}

void ControllerFtue::OnFrame() {
    const auto game = GameController::_pInstance();
    // The player's pause stops the lesson clocks as well, so a lesson cannot advance behind the
    // pause screen.
    if (_initialisationState != InitialisationState::FINISHED || !_raceStarted || !game || game->_pIsPaused()) return;

    // Unscaled, because a lesson sets the time scale to 0 and HasShownLesson must still see time
    // pass.
    _timeInState += Time::UnscaledDelta();
    if (_timeTillPause > 0) UpdateTimeTillPause();

    // SPECIAL_TEACH has no case: it advances through its events alone.
    switch (_stateCurrent) {
        case START:
            if (_timeInState >= TIME_DURING_START_PAUSE) SwitchToState(MOVEMENT_TEACH);
            break;
        case MOVEMENT_TEACH: return UpdateMovementTeach();
        case MOVEMENT_TEST:
            if (_timeInState >= TIME_DURING_MOVE_TEST) SwitchToState(AI_TEACH);
            break;
        case AI_TEACH: return UpdateAiTeach();
        case MELEE_TEACH: return UpdateMeleeTeach();
        case RANGED_TEACH: return UpdateRangedTeach();
        case SHOW_FULL_HUD:
            if (_timeInState > TIME_SHOW_HUD_STATE) SwitchToState(DONE);
            break;
        default: break;
    }
}

// Counts from the moment of the freeze: frozen at 4 s and now at 5.5 s, the lesson has been
// visible for 1.5 s. This keeps an input already held from dismissing it at once.
bool ControllerFtue::HasShownLesson() const {
    return Time::Scale() == 0 && _timeInState - _timeInStateBank >= TIME_MIN_SHOW_ELEMENTS;
}

void ControllerFtue::UpdateMovementTeach() {
    const float steering = PlayerSteering();
    if (_movementRegistered == 0) _movementRegistered = steering;
    // The product is negative only for opposite signs: 0.4 recorded first and -0.2 now give -0.08.
    // The player therefore has to steer both ways.
    if (steering * _movementRegistered < 0) SwitchToState(MOVEMENT_TEST);
}

void ControllerFtue::UpdateAiTeach() {
    if (!HasShownLesson()) return;
    const float steering = PlayerSteering();
    // The player must steer away from the enemy. Leaving AI_TEACH is what sets time running again.
    if (_enemyOnLeft ? steering > 0 : steering < 0) SwitchToState(MELEE_TEACH);
}

// While time is frozen, waits for the melee input. Otherwise it starts the countdown once an enemy
// is close; the check that no countdown is running keeps it from being restarted every frame.
void ControllerFtue::UpdateMeleeTeach() {
    if (Time::Scale() == 0) {
        InputBase* input = PlayerInput();
        if (HasShownLesson() && input && input->GetAction() == InputBase::EAction::MELEE) Time::SetScale(1);
    } else if (_timeInState >= TIME_MIN_MELEE_TEACH && _timeTillPause <= 0 && !_passedMeleeTeach && _playerBike &&
               _playerBike->_pHasEnemyClose()) {
        _timeTillPause = TIME_MELEE_ATTACKDELAY;
    }
}

// Works only during the freeze. Any other move is stopped first, and time resumes on a later
// frame, once the throw is the current move and the lesson has been shown long enough.
void ControllerFtue::UpdateRangedTeach() {
    MovementSystemBase* moves = _playerBike ? _playerBike->_pMovementSystem() : nullptr;
    if (Time::Scale() != 0 || !moves) return;
    if (moves->_pCurrentMoveHash() != MoveProjectileWithBuildUp::MOVE_STATIC_HASH) {
        // A sword stroke cannot finish while time stands still, and the throw would wait behind it for ever.
        moves->ForceStopAllMoves();
    } else if (HasShownLesson()) {
        Time::SetScale(1);
    }
}

void ControllerFtue::UpdateTimeTillPause() {
    // Scaled time, unlike _timeInState, so the countdown slows with the ride and stands still
    // during a freeze.
    _timeTillPause -= Time::Delta();
    if (_timeTillPause > 0) return;

    // A fallen rider could not answer the lesson, and would be frozen for good.
    const auto player = GameController::FindPlayer();
    if (!player || !player->_pIsAlive()) return;

    // Marks the moment of the freeze for HasShownLesson.
    _timeInStateBank = _timeInState;
    switch (_stateCurrent) {
        case AI_TEACH:
            if (!_warningDiamondTrans) return;
            // A player at x = 3 with the marker at x = 1 has the enemy on the left, so positive
            // steering will be the right answer.
            _enemyOnLeft = player->Owner()->Position().x > _warningDiamondTrans->Position().x;
            _OnAiTeachPause()(_warningDiamondTrans);
            break;
        case MELEE_TEACH:
            _OnMeleeTeachPause()();
            // Opens the melee input and lets the next kill by the player end the lesson.
            _passedMeleeTeach = true;
            break;
        case RANGED_TEACH:
            // There is no throwing without a target, so the lesson waits for the next one.
            if (const auto marker = TargetMarker::_pInstance(); marker && !marker->_pInUse()) {
                _timeTillPause = TIME_TARGET_LOCK_PAUSE_DELAY;
                return;
            }
            _OnRangedTeachPause()();
            _passedRangedTeach = true;
            break;
        case SPECIAL_TEACH: _OnSpecialTeachPause()(); break;
        // A countdown that runs out in a state without a freeze leaves time alone.
        default: return;
    }
    // The end of a hit's slow motion would set the lesson running again.
    if (const auto time = ControllerTime::_pInstance()) time->StopSlowingTime();
    Time::SetScale(0);
}

void ControllerFtue::OnWarningDiamondShown(Ref<SceneObject> marker) {
    if (_stateCurrent == AI_TEACH) {
        _warningDiamondTrans = marker;
        // This listener stays registered for the whole lesson, so a later warning replaces the
        // marker and restarts the countdown.
        _timeTillPause = TIME_WARNING_DIAMOND_PAUSE_DELAY;
    } else if (_stateCurrent == MELEE_TEACH) {
        _timeTillPause = TIME_MELEE_ATTACKDELAY;
    }
}

void ControllerFtue::OnTargetLocked() {
    if (_stateCurrent != RANGED_TEACH) return;
    // Only the first lock counts; later ones would keep pushing the freeze back.
    TargetMarker::_OnTargetLock().RemoveAll(this);
    _timeTillPause = TIME_TARGET_LOCK_PAUSE_DELAY;
}

void ControllerFtue::OnSquadFull() {
    if (_stateCurrent != SPECIAL_TEACH) return;
    SquadBikers::_OnSquadFull().RemoveAll(this);
    _timeTillPause = TIME_SQUAD_FULL_PAUSE_DELAY;
}

// Called with true when the move starts, which ends the freeze, and with false afterwards, which
// moves the tutorial on. The state changes only then, so the raised attacker limit lasts through
// the move.
void ControllerFtue::OnSpecialStart(bool started) {
    if (started) {
        Time::SetScale(1);
        _OnSpecialTeachEnd()();
    } else if (_stateCurrent == SPECIAL_TEACH) {
        SwitchToState(SHOW_FULL_HUD);
    }
}

void ControllerFtue::OnEnemyDeath(Ref<ActorLogicBase>, int killerId) {
    // Kills by anyone else do not count, nor do the player's own kills before the lesson's freeze
    // has set its flag.
    if (!_playerBike || killerId != _playerBike->_pIdActor()) return;
    if (_stateCurrent == MELEE_TEACH && _passedMeleeTeach) {
        SwitchToState(RANGED_TEACH);
    } else if (_stateCurrent == RANGED_TEACH && _passedRangedTeach) {
        SwitchToState(SPECIAL_TEACH);
    }
}
