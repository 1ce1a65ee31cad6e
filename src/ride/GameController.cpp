/*
 * Runs a ride as a state machine whose start, update and end functions are bound on waking. States
 * and timers stand still until initialisation has laid the first road and entered the bike
 * selection; after that each frame updates the current state, then the two stored countdowns. A
 * running ride tracks its distance until an armed delay runs out or a caller reports the death
 * sequence over; both lead to the results, where the distance is saved. Apart from the states, the
 * road grows and shrinks through two section callbacks, which a death removes and a resumed ride
 * puts back.
 */
#include "ride/GameController.h"

#include <algorithm>
#include <cmath>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/SelectableBike.h"
#include "actors/input/GyroSteering.h"
#include "actors/input/InputBase.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/AnimationClip.h"
#include "engine/base/Clock.h"
#include "engine/base/Text.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowFacade.h"
#include "presentation/cameras/CamerasManager.h"
#include "presentation/sound/SoundFacade.h"
#include "presentation/trails/TavrinTrailRendererManager.h"
#include "progression/cards/ModuleManager.h"
#include "progression/missions/MissionManager.h"
#include "ride/cameras/CinematicVehicleCam.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerStuckReset.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/EnvironmentSection.h"
#include "ride/selection/OrrinValet.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "ride/studs/StudsMover.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using GameDefines::GlobalDefines;
using CameraType = CamerasManager::ECameraType;

namespace {

constexpr int TILT_UPDATES_PER_SECOND = 60;
constexpr float DELAY_BEFORE_ROAD_GROWS = 0.2f;  // seconds

// Yields null when there is no flow facade, so callers need only one test before they use the
// chart.
Ref<FlowChart> FindFlowChart() {
    const auto flow = Facades<FlowFacade>::Instance();
    return flow ? flow->Chart() : nullptr;
}

}  // namespace

// StartGeneratingTrack is listed as a method because StartGameController has it invoked later by
// that name; the two strings must stay the same.
void GameController::Describe(Type<GameController>& type) {
    type.Field("_parkedVehiclesController", &GameController::_parkedVehiclesController)
        .Field("_environmentController", &GameController::_environmentController)
        .Field("initSections", &GameController::initSections)
        .Field("sectionOptions", &GameController::sectionOptions)
        .Field("_startingAreaEnemies", &GameController::_startingAreaEnemies)
        .Field("_camerasManager", &GameController::_camerasManager)
        .Field("_cinematicVehicleCam", &GameController::_cinematicVehicleCam)
        .Field("_introCameraAnims", &GameController::_introCameraAnims)
        .Field("_deathCameraAnims", &GameController::_deathCameraAnims)
        .Field("_deathCameraAnimBike", &GameController::_deathCameraAnimBike)
        .Method("StartGeneratingTrack", &GameController::StartGeneratingTrack);
}

GameController::Statics& GameController::Shared() { return Global<Statics>(); }

// The tag alone decides. The object is dereferenced untested, so callers must pass one that
// exists.
bool GameController::IsPlayer(Ref<SceneObject> object) { return object->Tag() == GlobalDefines::TAG_PLAYER; }
bool GameController::IsEnemy(Ref<SceneObject> object) { return object->Tag() == GlobalDefines::TAG_ENEMY; }

Ref<ActorLogicBike> GameController::FindPlayer() { return _pInstance() ? _pInstance()->Player : nullptr; }

// Publishes this controller before the rest of the setup, since FindPlayer reaches the ride
// through the shared instance. The states are only declared here; the first is set in OnStart.
void GameController::OnWake() {
    _pInstance(this);
    FlowFacade::AddLocationHandler(this);
    if (Input::HasGyroscope()) GyroSteering::Init(TILT_UPDATES_PER_SECOND);

    // Binds a member function to this object so that the state machine can call it without one.
    // The bound callbacks hold a bare pointer and must not outlive the controller.
    const auto action = [this](void (GameController::*method)()) { return std::bind(method, this); };
    const auto updateRunning = action(&GameController::Update_Running);
    const auto endRunning = action(&GameController::End_Running);
    sm.AddState(EState::Null);
    // The functions are given as start, update and end; the null in the middle means that the
    // selection has nothing to do per frame.
    sm.AddState(EState::BikeSelect, action(&GameController::Start_BikeSelection), nullptr,
                action(&GameController::End_BikeSelection));
    sm.AddState(EState::Intro, action(&GameController::Start_BikeIntro));
    sm.AddState(EState::Running, action(&GameController::Start_Running), updateRunning, endRunning);
    // Shares its update and end with Running. Its own start leaves the distance, the stud count
    // and the player as they are, so a resumed ride goes on counting from what it had.
    sm.AddState(EState::RestartRunning, action(&GameController::Start_RestartRunning), updateRunning, endRunning);
    sm.AddState(EState::Results, action(&GameController::Start_Results));

    _environmentController->Init();
}

void GameController::OnStart() {
    // The handler has to be on the event before the first SetState, or that change would pass it
    // by.
    sm._onStateChanged.Add(this, &GameController::OnGameStateChanged);
    sm.SetState(EState::Null);
}

void GameController::OnFrame() {
    if (_initialisationState != InitialisationState::FINISHED) return;
    sm.Update();
    UpdateBothTimers();
}

// Ends the current state by hand so that its clean-up still runs: a running ride, for example,
// must take its handler off the stud event, which does not belong to this object.
void GameController::OnDestroy() {
    if (const auto chart = FindFlowChart()) chart->RemoveLocationChangeHandler(this);
    if (sm._currState) sm._currState->End();
    sm._onStateChanged.RemoveAll(this);
    // The time scale is the engine's and not this object's, so a ride destroyed while paused has
    // to put it back to 1.
    _pIsPaused(false);
}

InitialisationState GameController::OnUpdateInitialising() {
    _initialisationState = InitialisationState::FINISHED;
    StartGameController();
    return _initialisationState;
}

// Passed sections can be removed at once, but the callback that adds road follows only after the
// delay, so a section entered before then brings no new one.
void GameController::StartGameController() {
    if (const auto trails = TavrinTrailRendererManager::_pInstance()) {
        trails->SetBillboardCamera(ControllerCamera::_pCamera());
    }
    _environmentController->ResetSections();
    _environmentController->AddSections(initSections);
    StartRemovingTrack();
    Invoke("StartGeneratingTrack", DELAY_BEFORE_ROAD_GROWS);

    // The selection is entered even if it is to be skipped. The skip must come second, as it picks
    // the game camera in place of the carousel that this state sets.
    sm.SetState(EState::BikeSelect);
    if (_skipBikeSelection()) SkipBikeSelection();
    if (const auto studs = StudsMover::_pIsntance()) studs->Stop();
    // The countdown texts are static and may still hold what the last ride showed, so they are
    // renewed before the first frame.
    UpdateBothTimers();
}

// Stands in for the player's choice: the bike type is that of the parked vehicle at the stored
// selection. It sets no state itself.
void GameController::SkipBikeSelection() {
    _currentBike = _parkedVehiclesController->BikeAt(_parkedVehiclesController->StoredSelection())->_pVehicleType();
    // As the garage's Play does: this ride's special bar is new, and takes the equipped cards' energy only from a bake.
    if (const auto cards = ModuleManager::_pInstance()) cards->BakeModifiers();
    OrrinValet::_pInstance()->SkipIntro();
    FollowPlayerWithCamera();
    if (_camerasManager) _camerasManager->SetActiveCamera(CameraType::Game, true);
}

void GameController::FollowPlayerWithCamera() {
    ControllerCamera::_pShouldFollow(true);
    ControllerCamera::_pTarget(Player);
}

// Outside the intro this only logs an error, so a late or repeated call can't start a running ride
// over again.
void GameController::SkipIntro() {
    if (CurrentState() != EState::Intro) return Log::Error("Can't skip intro - not in intro state");
    SetRunningState();
}

void GameController::Start_BikeSelection() {
    if (_camerasManager) _camerasManager->SetToCarousel();
    if (const auto light = _environmentController->_vehicleSelectLight) light->SetActive(true);
}

// OnDestroy can end this state too, so the road controller is tested here, though the start uses
// it untested.
void GameController::End_BikeSelection() {
    if (_environmentController && _environmentController->_vehicleSelectLight) {
        _environmentController->_vehicleSelectLight->SetActive(false);
    }
}

// The end of the clip switches to the game camera but not to the Running state; that takes
// SetRunningState or SkipIntro. Without a cameras manager no clip is played.
void GameController::Start_BikeIntro() {
    FollowPlayerWithCamera();
    if (!_camerasManager) return;
    _camerasManager->SetToIntro();
    if (_cinematicVehicleCam) {
        _cinematicVehicleCam->Play(Player, CollectionExtensions::GetRandom(_introCameraAnims), Vector3::Zero(),
                                   [cameras = _camerasManager] { cameras->SetToGame(); });
    }
}

// Begins a ride from nothing. Player is used untested, so RegisterPlayer must have been called
// with a bike before this state is entered.
void GameController::Start_Running() {
    if (const auto chart = FindFlowChart()) chart->FollowLink("Play");
    if (const auto sound = SoundFacade::_pInstance()) {
        sound->PlayMusic(GlobalDefines::AUDIOHOOK_MUSIC_RACE, GlobalDefines::AUDIO_FADE_TIME_DEFAULT, false);
    }

    Player->Reset(true);
    Player->_pDoBrake(false);
    if (const auto& input = Player->_pUserInput()) input->enabled = true;
    if (const auto marker = TargetMarker::_pInstance()) marker->_pOwner(Player);

    // An active tutorial takes precedence, and the starting area's enemies are then not created
    // here.
    if (ControllerFtue::_pFtueActive()) {
        ControllerFtue::_pInstance()->OnRaceStart();
    } else if (!_startingAreaEnemies.empty()) {
        ControllerArea::CreateStartingArea(_startingAreaEnemies);
    }

    // Also zeroes Distance, and comes after the player's reset so as to measure from where the
    // bike then stands. A start at z 120 and a furthest z of 450 give 330.
    _pPlayerStartZ(Player->_pPosition().z);
    TimeRemaining = INIT_TIME;
    // Update_Running counts down only from above 0, so -1 means that no end is pending. A delay
    // left over would cut the new ride short.
    _endingDelay = -1;
    _hasPlayerLeftTheRoad = false;
    ControllerSpecialMove::_pStartedRace(true);
    _studsCollectedThisRun = 0;
    // The count is zeroed before the handler goes on. A death or the end of the state takes it off
    // again.
    StudsManager::_onStudsCollected().Add(this, &GameController::OnStudsCollected_Running);
    _canCollectStuds = true;
    if (const auto missions = MissionManager::_pInstance()) missions->StartRecording();
}

void GameController::Start_RestartRunning() {
    TimeRemaining = INIT_TIME;
    _endingDelay = -1;
    ControllerSpecialMove::_pStartedRace(true);
    ControllerCamera::_pShouldFollow(true);
}

void GameController::Update_Running() {
    if (_endingDelay > 0) {
        // The frame that brings the delay to 0 or below moves on to the results and skips the
        // distance. A delay of 0.5 at 0.02 seconds a frame lasts about 25 frames.
        _endingDelay -= Time::Delta();
        if (_endingDelay <= 0) return sm.SetState(EState::Results);
    }
    if (Player && Player->_pIsAlive()) Distance = std::max(Distance, Player->_pPosition().z - playerStartZ);
}

void GameController::End_Running() {
    ControllerSpecialMove::_pStartedRace(false);
    Time::SetScale(1);
    StopRecordingMissionsAndStudCollection();
}

void GameController::Start_Results() {
    SavePlayerDistance();
    if (Player && Player->_pUserInput()) Player->_pUserInput()->enabled = false;
    ControllerArea::CreateAreaController("");
}

// RestartRunning raises no event, so listeners are not told of a resumed ride as if it were a new
// one.
void GameController::OnGameStateChanged(const State*, const State* current) {
    if (current->_id == EState::Running) _pOnGameRunStart()();
    if (current->_id == EState::Results) _pOnGameRunFinish()();
}

void GameController::OnStudsCollected_Running(int num) {
    _studsCollectedThisRun += num;
    _onStudsCollected(num);
}

// Runs at a death and again when the running state ends, so each step must bear being repeated.
void GameController::StopRecordingMissionsAndStudCollection() {
    _canCollectStuds = false;
    if (const auto missions = MissionManager::_pInstance()) missions->StopRecording();
    StudsManager::_onStudsCollected().Remove(this, &GameController::OnStudsCollected_Running);
}

// Serves both OnPlayerDied overloads, as the camera may follow a bike or a plain object. The
// recording and the road stop before the camera test, and so even without cameras. The state stays
// as it is: the results wait for the end delay or OnDeathSqauenceFinished.
template <class Followed>
void GameController::ShowDeath(Ref<Followed> followed, bool bikeAnim) {
    StopRecordingMissionsAndStudCollection();
    // The wreck slides on far ahead, and would take the road from under the rider whom the camera watches.
    StopRegeneratingTrack();
    if (!_camerasManager || !_cinematicVehicleCam) return;
    const auto clip = bikeAnim ? _deathCameraAnimBike : CollectionExtensions::GetRandom(_deathCameraAnims);
    _cinematicVehicleCam->Play(followed, clip, Vector3::Zero());
    _camerasManager->SetToDeath();
}

// Gives 0.5 seconds off the road and 5 otherwise, counted only in the states that use
// Update_Running. A later call with false changes the delay but leaves the ride marked as off the
// road.
void GameController::StartEndDelay(bool offRoad) {
    _endingDelay = offRoad ? DEATH_CAM_DURATION_OFFROAD : DEATH_CAM_DURATION;
    if (offRoad) _hasPlayerLeftTheRoad = true;
}

void GameController::OnPlayerDied(Ref<ActorLogicBike> followBike, bool bikeAnim) { ShowDeath(followBike, bikeAnim); }

void GameController::OnPlayerDied(Ref<SceneObject> followTransform, bool bikeAnim) {
    ShowDeath(followTransform, bikeAnim);
}

// Restart comes after the event, so the next ride opens with the bike selection even if a listener
// asked to skip it.
void GameController::QuitGame() {
    _pOnGameQuitEarly()();
    Restart(false);
}

// Called with true it empties the road of other vehicles and readies the bike; with false it sets
// the bike going again. The hold flag changes even when there is no area or bike, as it is set
// before those tests.
void GameController::ResetGameplayFromLocation(bool pause) {
    _pGameplayOnHold(pause);
    if (!_currentAreaController) return;
    _currentAreaController->_pPause(pause);
    const auto bike = ActorDataBike::GetPlayerBike();
    if (!bike) return;

    if (pause) {
        ActorDataVehicle::ReturnAllVehiclesButPlayer();
        bike->ResetForNewLife();
        sm.SetState(EState::RestartRunning);
        if (_camerasManager) _camerasManager->SetToGame();
    } else {
        bike->_pStuckController()->ReleaseBike();
        // A death takes both road callbacks off, so they are put back here. If they are still on,
        // their flags turn these calls into nothing.
        StartGeneratingTrack();
        StartRemovingTrack();
    }
}

void GameController::AwardTimeBonus(float time, Vector3 worldPos) {
    TimeRemaining += time;
    onTimeAwarded(time, worldPos);
}

/// None when the key is missing, holds another type, or holds no finite number: such a record stands for nothing.
static std::optional<float> StoredBestDistance() {
    // NAN is the fallback because 0 can be a real record; the finite test then sorts it out.
    const float best = KeyValueStore::GetFloat(GlobalDefines::SAVE_KEY_DISTANCE, NAN);
    return std::isfinite(best) ? std::optional(best) : std::nullopt;
}

/// A distance counts in the whole metres reached, as the results show it, so that the leaderboard, which rounds,
/// shows the same number.
static float WholeMetres(float distance) { return std::trunc(distance); }

// Compares whole metres: 1234.9 counts as 1234 and does not replace a record of 1234. Without a
// usable record even 0 is stored.
void GameController::SavePlayerDistance() const {
    const std::optional<float> best = StoredBestDistance();
    const float ridden = WholeMetres(Distance);
    if (!best || *best < ridden) KeyValueStore::SetFloat(GlobalDefines::SAVE_KEY_DISTANCE, ridden);
}

// The record is cut as well, so 812.7 reads as 812. A ride that has passed the record does not
// show here until it is saved.
float GameController::_pHighScore() const { return WholeMetres(StoredBestDistance().value_or(Distance)); }

// A stored value wins over the field, which counts only while the key is missing. Any text but the
// exact "True" that the setter writes reads as false.
bool GameController::_pIsMid() const {
    return KeyValueStore::HasKey(SAVE_KEY_MID) ? KeyValueStore::GetString(SAVE_KEY_MID) == "True" : _isMid;
}

void GameController::_pIsMid(bool value) {
    _isMid = value;
    KeyValueStore::SetString(SAVE_KEY_MID, value ? "True" : "False");
}

void GameController::_pIsPaused(bool value) {
    isPaused = value;
    Time::SetScale(value ? 0 : 1);
}

// Stores the moment of the start and not the time left, so the countdown goes on while the game is
// closed.
void GameController::StartCoundownTimer(const std::string& key) {
    KeyValueStore::SetString(key, std::to_string(Clock::Now().ToBinary()));
}

void GameController::UpdateBothTimers() {
    UpdateTimers("doubleStudStartDate", "studTimerType");
    UpdateTimers("adTimerStartDate", "adTimerType");
}

void GameController::UpdateTimers(const char* key, std::string_view timerType) {
    const std::string stored = KeyValueStore::GetString(key);
    // An empty record means no countdown is running, and the text keeps its last value.
    if (stored.empty()) return;

    const auto start = TryParseLong(stored);
    // With a total of 15 minutes, a start 4:30 ago leaves 10:30. A start 16 minutes ago comes out
    // below zero, so the key is emptied and the text ends at 00:00; a record that can't be parsed
    // goes the same way.
    TimeSpan remaining = start ? _adTimerTotal - (Clock::Now() - DateTime::FromBinary(*start)) : TimeSpan();
    if (!start || remaining < TimeSpan::Zero()) {
        KeyValueStore::SetString(key, "");
        remaining = TimeSpan::Zero();
    }
    const std::string text = ToText(DateTime(remaining.Ticks()), "mm:ss");
    if (timerType == "adTimerType") Shared()._adTimer = text;
    if (timerType == "studTimerType") Shared()._doubleStudAdTimer = text;
}

void GameController::StartGeneratingTrack() {
    // Reads the old flag and sets it in one step, so repeated calls add the handler once. A second
    // one would ask for new road twice at each section entered.
    if (std::exchange(_isOnPlayerEnteredSectionCallbackAdded, true)) return;
    _environmentController->onPlayerEnteredSection.Add(this, &GameController::OnPlayerEnteredSection);
}

void GameController::StartRemovingTrack() {
    if (std::exchange(_isOnPlayerExitedSectionCallbackAdded, true)) return;
    _environmentController->onPlayerExitedSection.Add(this, &GameController::OnPlayerExitedSection);
}

void GameController::StopRegeneratingTrack() {
    // The falling bike flies on towards the end of the road, where nothing can be placed.
    if (_currentAreaController) _currentAreaController->_pPause(true);
    _environmentController->onPlayerEnteredSection.RemoveAll(this);
    _environmentController->onPlayerExitedSection.RemoveAll(this);
    // The flags must fall together with the handlers, or a later start would take them for still
    // added and the road would stay as it is.
    _isOnPlayerEnteredSectionCallbackAdded = _isOnPlayerExitedSectionCallbackAdded = false;
}

void GameController::OnPlayerEnteredSection(Ref<EnvironmentSection>) {
    _environmentController->AddSection(sectionOptions, 1);
}

void GameController::OnPlayerExitedSection(Ref<EnvironmentSection> section) {
    _environmentController->RemoveSection(section);
}
