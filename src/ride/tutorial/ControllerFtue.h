/// Runs the first ride as a tutorial: it holds back untaught inputs, and freezes the game at each lesson.
#pragma once

#include <array>

#include "actors/framework/ActorFwd.h"
#include "core/startup/InitialisationProxy.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"

// The class is only named here, for the Ref member below; code that uses the bike itself needs the
// full definition.
class ActorLogicBike;

// The order matters: each state before NUM_STATES lines up with the entry at the same place in
// GAMEPLAY_AREAS. SPECIAL_TEACH, the seventh state, goes with the seventh entry,
// "A_SPECIAL_TEACH". A state added, removed or moved here needs the same change in that array,
// whose size of 9 is written out by hand.
ENGINE_ENUM(eStateFtue, START, MOVEMENT_TEACH, MOVEMENT_TEST, AI_TEACH, MELEE_TEACH, RANGED_TEACH, SPECIAL_TEACH,
            SHOW_FULL_HUD, DONE, NUM_STATES);

// Callers reach the controller through static members, so input and display code need not hold an
// instance. The events and the instance Ref live in one shared Statics object, while the progress
// of the lessons is kept in the instance.
class ControllerFtue : public engine::Component, public InitialisationProxy::ITarget {
public:
    static constexpr const char* SAVE_KEY = "FTUE";
    // A marker and not the name of an area. It has to differ from the empty name, which already
    // stands for an empty road; the melee and ranged lessons use it.
    static constexpr const char* NO_CHANGE = "NC";
    /// The area of each state; an empty name leaves the road empty.
    static constexpr std::array<std::string_view, 9> GAMEPLAY_AREAS = {
        "", "", "A_MOVE_TEST", "A_AI_TEACH", NO_CHANGE, NO_CHANGE, "A_SPECIAL_TEACH", "", "A_Intro"};
    static constexpr int AI_FOR_SPECHIALTEACH = 9;

    // Seconds.
    static constexpr float TIME_DURING_START_PAUSE = 2;
    static constexpr float TIME_MIN_SHOW_ELEMENTS = 0.5f;
    static constexpr float TIME_DURING_MOVE_TEST = 10;
    static constexpr float TIME_MIN_MELEE_TEACH = 1;
    static constexpr float TIME_WARNING_DIAMOND_PAUSE_DELAY = 0.5f;
    static constexpr float TIME_MELEE_ATTACKDELAY = 0.01f;
    static constexpr float TIME_TARGET_LOCK_PAUSE_DELAY = 1;
    static constexpr float TIME_SQUAD_FULL_PAUSE_DELAY = 0.5f;
    static constexpr float TIME_SHOW_HUD_STATE = 5;

    // This hands out whatever Ref the shared statics hold, which is a default one until an
    // instance has been stored, so test it before use.
    static engine::Ref<ControllerFtue> _pInstance() { return Shared()._instance; }

    static bool _pFtueActive();
    static bool _pInputAllowedMovement();
    static bool _pInputAllowedMelee();
    static bool _pInputAllowedRanged();
    static bool _pInputAllowedSpecial();
    static bool _pTargetMarkerUsed();

    // The events belong to the shared statics and not to the instance, so a listener can subscribe
    // before any controller exists. They are returned by reference because a listener added to a
    // copy would never be called.
    static engine::Event<>& _OnGameStart() { return Shared().gameStart; }
    static engine::Event<>& _OnMovementTeachStart() { return Shared().movementTeachStart; }
    static engine::Event<>& _OnMovementTeachEnd() { return Shared().movementTeachEnd; }
    static engine::Event<>& _OnAiTeachStart() { return Shared().aiTeachStart; }
    /// With the attacker's warning marker.
    static engine::Event<engine::Ref<engine::SceneObject>>& _OnAiTeachPause() { return Shared().aiTeachPause; }
    static engine::Event<>& _OnAiTeachEnd() { return Shared().aiTeachEnd; }
    static engine::Event<>& _OnMeleeTeachPause() { return Shared().meleeTeachPause; }
    static engine::Event<>& _OnMeleeTeachEnd() { return Shared().meleeTeachEnd; }
    static engine::Event<>& _OnRangedTeachStart() { return Shared().rangedTeachStart; }
    static engine::Event<>& _OnRangedTeachPause() { return Shared().rangedTeachPause; }
    static engine::Event<>& _OnRangedTeachEnd() { return Shared().rangedTeachEnd; }
    static engine::Event<>& _OnSpecialTeachStart() { return Shared().specialTeachStart; }
    static engine::Event<>& _OnSpecialTeachPause() { return Shared().specialTeachPause; }
    static engine::Event<>& _OnSpecialTeachEnd() { return Shared().specialTeachEnd; }
    static engine::Event<>& _OnShowHudFull() { return Shared().showHudFull; }

    /// Only the states that a ride can resume at are written.
    static void SaveState(eStateFtue state);
    static void LoadState();
    static void ResetFtueBeforeFlowReachesIt();
    static void CancelAndClearFtue();
    static void MakeAllBikesRetreat();

    eStateFtue State() const { return _stateCurrent; }

    void OnRaceStart();
    void SwitchToState(eStateFtue newState);
    void OnFinishFtueAndStartGameProper();

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    // Nothing is waited for: the state becomes FINISHED at once, and the next OnUpdateInitialising
    // simply reports it.
    void OnStartInitialising() override { _initialisationState = InitialisationState::FINISHED; }
    InitialisationState OnUpdateInitialising() override { return _initialisationState; }

private:
    struct Statics {
        engine::Ref<ControllerFtue> _instance;
        engine::Event<> gameStart, movementTeachStart, movementTeachEnd, aiTeachStart, aiTeachEnd, meleeTeachPause,
            meleeTeachEnd, rangedTeachStart, rangedTeachPause, rangedTeachEnd, specialTeachStart, specialTeachPause,
            specialTeachEnd, showHudFull;
        // Declared apart from the others because it is the one event here that carries an
        // argument.
        engine::Event<engine::Ref<engine::SceneObject>> aiTeachPause;
    };

    static Statics& Shared();

    void OnWake() override;
    // The saved state is read here and not in OnWake, so before this State() gives the initial
    // DONE unless something has already switched it.
    void OnStart() override { LoadState(); }
    void OnFrame() override;

    void LeaveState();
    void EnterState();
    void SetGamePlayAreaForState(eStateFtue state);
    void UpdateMovementTeach();
    void UpdateAiTeach();
    void UpdateMeleeTeach();
    void UpdateRangedTeach();
    void UpdateTimeTillPause();
    /// Time stands still for a lesson, and has done so for long enough to be answered.
    bool HasShownLesson() const;
    void StopListening();

    void OnWarningDiamondShown(engine::Ref<engine::SceneObject> marker);
    void OnTargetLocked();
    void OnSquadFull();
    void OnSpecialStart(bool started);
    void OnEnemyDeath(engine::Ref<ActorLogicBase> victim, int killerId);

    // A new controller counts as finished, so that it teaches nothing until a state is loaded or
    // switched to.
    eStateFtue _stateCurrent = eStateFtue::DONE;
    bool _raceStarted = false;
    // Unscaled, so that it goes on counting while a lesson has stopped the game's time.
    float _timeInState = 0;      // unscaled seconds
    // Subtracting this from _timeInState gives the time since the pause began: 4.6 less a bank of
    // 4.0 is 0.6 seconds, which is more than the 0.5 of TIME_MIN_SHOW_ELEMENTS.
    float _timeInStateBank = 0;  // _timeInState when the last pause began
    // Being scaled, the countdown stands still whenever the game's time does, unlike the two
    // timers above.
    float _timeTillPause = 0;    // scaled seconds; none is pending at 0 or less
    float _movementRegistered = 0;
    engine::Ref<engine::SceneObject> _warningDiamondTrans;
    bool _enemyOnLeft = false;
    bool _passedMeleeTeach = false;
    bool _passedRangedTeach = false;
    engine::Ref<ActorLogicBike> _playerBike;
    // An empty optional means that no limit is being held, which a plain int could not tell apart
    // from a held limit of zero.
    std::optional<int> _maxAttackersBeforeFtue;  // held while the special move is taught
    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
};
