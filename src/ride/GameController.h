/// Drives one ride, from the bike selection to the results.
#pragma once

#include <string>
#include <vector>

#include "core/startup/InitialisationProxy.h"
#include "core/state/StateMachine.h"
#include "engine/base/DateTime.h"
#include "flow/chart/ILocationHandler.h"

namespace engine {
class AnimationClip;
}
namespace GameDefines {
enum class ePlayerVehicleType;
}
class ActorLogicBike;
class CamerasManager;
class CinematicVehicleCam;
class ControllerArea;
class EnvironmentController;
class EnvironmentSection;
class ParkedVehiclesController;

/// Every ride has a fresh scene; only the static values outlive it.
class GameController : public engine::Component, public InitialisationProxy::ITarget, public ILocationHandler {
public:
    ENGINE_NESTED_ENUM(EState, Null = -1, BikeSelect = 0, Intro = 1, Running = 2, RestartRunning = 3, Results = 4);
    using State = TavrinEngine::StateMachine<EState>::State;
    using DTimeAwarded = engine::Event<float, engine::Vector3>;

    static constexpr float INIT_TIME = 9999999;
    static constexpr const char* SAVE_KEY_MID = "2f0f70b";
    static constexpr float DEATH_CAM_DURATION = 5.0f;
    static constexpr float DEATH_CAM_DURATION_OFFROAD = 0.5f;

    static void Describe(engine::Type<GameController>& type);

    static engine::Ref<GameController> _pInstance() { return Shared()._instance; }
    static void _pInstance(engine::Ref<GameController> value) { Shared()._instance = value; }
    static bool _pGameplayOnHold() { return Shared()._gameplayOnHold; }
    static void _pGameplayOnHold(bool value) { Shared()._gameplayOnHold = value; }
    static bool _skipBikeSelection() { return Shared()._skipBikeSelection; }
    /// What is left of the two countdowns, as "mm:ss".
    static const std::string& _pAdTimer() { return Shared()._adTimer; }
    static const std::string& _pDoubleStudAdTimer() { return Shared()._doubleStudAdTimer; }
    static engine::Event<>& _pOnGameRunStart() { return Shared()._onGameRunStart; }
    static engine::Event<>& _pOnGameRunFinish() { return Shared()._onGameRunFinish; }
    static engine::Event<>& _pOnGameQuitEarly() { return Shared()._onGameQuitEarly; }

    static bool IsPlayer(engine::Ref<engine::SceneObject> object);
    static bool IsPlayer(engine::Ref<engine::Component> component) { return IsPlayer(component->Owner()); }
    static bool IsEnemy(engine::Ref<engine::SceneObject> object);
    static bool IsEnemy(engine::Ref<engine::Component> component) { return IsEnemy(component->Owner()); }
    /// The player's bike; none without a ride controller or before a bike has registered.
    static engine::Ref<ActorLogicBike> FindPlayer();

    void StartGameController();
    EState CurrentState() const { return sm._currState ? sm._currState->_id : EState::Null; }
    void SetIntroState() { sm.SetState(EState::Intro); }
    void SetRunningState() { sm.SetState(EState::Running); }
    void SkipIntro();
    void RegisterPlayer(engine::Ref<ActorLogicBike> bike) { Player = bike; }
    void SetCurrentBike(GameDefines::ePlayerVehicleType type) { _currentBike = type; }

    /// Arms the end-of-ride countdown, or overwrites it.
    void StartEndDelay(bool offRoad);
    /// The player's bike fell below the road in this ride, whose end then has no death of its own to tell the cause.
    bool _pHasPlayerLeftTheRoad() const { return _hasPlayerLeftTheRoad; }
    void StopRegeneratingTrack();
    void OnPlayerDied(engine::Ref<ActorLogicBike> followBike, bool bikeAnim);
    void OnPlayerDied(engine::Ref<engine::SceneObject> followTransform, bool bikeAnim);
    void OnDeathSqauenceFinished() { sm.SetState(EState::Results); }
    void QuitGame();
    /// Only leaves word for the next ride scene; going there is the flow's work.
    void Restart(bool skipBikeSelection) { Shared()._skipBikeSelection = skipBikeSelection; }
    void ResetGameplayFromLocation(bool pause);
    void AwardTimeBonus(float time, engine::Vector3 worldPos);
    void SavePlayerDistance() const;

    void StartCoundownTimer(const std::string& key);
    void UpdateTimers(const char* key, std::string_view timerType);

    GameDefines::ePlayerVehicleType _pCurrentBike() const { return _currentBike; }
    /// Measures the ride's distance afresh from here.
    void _pPlayerStartZ(float z) {
        playerStartZ = z;
        Distance = 0;
    }
    int _pStudsCollectedThisRun() const { return _studsCollectedThisRun; }
    void _pStudsCollectedThisRun(int value) { _studsCollectedThisRun = value; }
    bool _pCanCollectStuds() const { return _canCollectStuds; }
    void _pCanCollectStuds(bool value) { _canCollectStuds = value; }
    engine::Ref<ControllerArea> _pAreaController() const { return _currentAreaController; }
    void _pAreaController(engine::Ref<ControllerArea> area) { _currentAreaController = area; }
    std::vector<engine::Ref<ActorLogicBike>>& _pEnemies() { return _enemies; }
    /// The stored best distance, else this ride's.
    float _pHighScore() const;
    bool _pIsMid() const;
    void _pIsMid(bool value);
    bool _pIsPaused() const { return isPaused; }
    void _pIsPaused(bool value);

    InitialisationState _pInitialisationState() const override { return _initialisationState; }
    void _pInitialisationState(InitialisationState state) override { _initialisationState = state; }
    void OnStartInitialising() override { _initialisationState = InitialisationState::INITIALISING; }
    InitialisationState OnUpdateInitialising() override;

    void ChangeLocation(const std::string&, std::string&, const std::string&, const JsonPtr&, const JsonPtr&) override {
    }
    int locationChangePriority() const override { return 585; }

    engine::Ref<ParkedVehiclesController> _parkedVehiclesController;
    engine::Ref<EnvironmentController> _environmentController;
    std::string _startingAreaEnemies;
    engine::Ref<CamerasManager> _camerasManager;

    TavrinEngine::StateMachine<EState> sm;
    engine::Ref<ActorLogicBike> Player;
    GameDefines::ePlayerVehicleType _currentBike{};
    /// The furthest the ride has reached, in metres: a bike that falls or is thrown back keeps what it rode, and a
    /// wreck that slides on after the rider's death adds nothing, so the missions, which stop there, count the same.
    float Distance = 0;
    float TimeRemaining = 0;
    std::vector<engine::Ref<ActorLogicBike>> TempAI;
    /// Raised for the studs gained while the ride is running.
    engine::Event<int> _onStudsCollected;
    engine::Event<int> onStudCollected;
    DTimeAwarded onTimeAwarded;

private:
    struct Statics {
        engine::Ref<GameController> _instance;
        bool _gameplayOnHold = false;
        bool _skipBikeSelection = false;
        std::string _adTimer;
        std::string _doubleStudAdTimer;
        engine::Event<> _onGameRunStart;
        engine::Event<> _onGameRunFinish;
        engine::Event<> _onGameQuitEarly;
    };
    static Statics& Shared();

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Start_BikeSelection();
    void End_BikeSelection();
    void Start_BikeIntro();
    void Start_Running();
    void Start_RestartRunning();
    void Update_Running();
    void End_Running();
    void Start_Results();
    void OnGameStateChanged(const State* previous, const State* current);

    void SkipBikeSelection();
    void FollowPlayerWithCamera();
    template <class Followed>
    void ShowDeath(engine::Ref<Followed> followed, bool bikeAnim);
    void UpdateBothTimers();
    void OnStudsCollected_Running(int num);
    void StopRecordingMissionsAndStudCollection();

    void StartGeneratingTrack();
    void StartRemovingTrack();
    void OnPlayerEnteredSection(engine::Ref<EnvironmentSection> section);
    void OnPlayerExitedSection(engine::Ref<EnvironmentSection> section);

    /// An empty entry stands for any free piece.
    std::vector<engine::Ref<EnvironmentSection>> initSections;
    std::vector<engine::Ref<EnvironmentSection>> sectionOptions;
    engine::Ref<CinematicVehicleCam> _cinematicVehicleCam;
    std::vector<engine::Ref<engine::AnimationClip>> _introCameraAnims;
    std::vector<engine::Ref<engine::AnimationClip>> _deathCameraAnims;
    engine::Ref<engine::AnimationClip> _deathCameraAnimBike;

    InitialisationState _initialisationState = InitialisationState::WAITING_TO_START;
    float playerStartZ = 0;
    float _endingDelay = -1;  // seconds; armed only above 0
    bool _hasPlayerLeftTheRoad = false;
    int _studsCollectedThisRun = 0;
    bool _canCollectStuds = false;
    engine::Ref<ControllerArea> _currentAreaController;
    bool _isMid = false;
    bool isPaused = false;
    bool _isOnPlayerEnteredSectionCallbackAdded = false;
    bool _isOnPlayerExitedSectionCallbackAdded = false;
    engine::TimeSpan _adTimerTotal{0, 15, 0};
    std::vector<engine::Ref<ActorLogicBike>> _enemies;
};
