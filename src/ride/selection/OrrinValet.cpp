/*
 * Plays the figure's idle fidgets, runs it along the row of bikes and hands the chosen bike over
 * to the ride. Run starts a clip, and OnRunComplete, bound by name, ends the run by setting the
 * object at the target bay. MountBike takes its selection from the camera and saves it, whereas
 * SkipIntro asks the row for the stored one; both switch the object off. The row is reached
 * through the GameController instance, which must exist by then.
 */
#include "ride/selection/OrrinValet.h"

#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/base/Global.h"
#include "engine/base/Text.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/GameController.h"
#include "ride/cameras/VehicleSelectionCamera.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "services/app/HearthelBuildInfo.h"

using namespace engine;
using GameDefines::GlobalDefines;

namespace {

constexpr float TIME_FIDGET_MIN = 3.0f;  // seconds
constexpr float TIME_FIDGET_MAX = 6.0f;
constexpr int FIDGET_COUNT = 3;
constexpr float BAY_SPACING = 11;

Ref<ParkedVehiclesController> Row() { return GameController::_pInstance()->_parkedVehiclesController; }

bool IsDebugBuild() { return TryParseBool(HearthelBuildInfo::GetVar("DEBUG", "false")).value_or(false); }

}  // namespace

void OrrinValet::Describe(Type<OrrinValet>& type) {
    type.Field("_camera", &OrrinValet::_camera)
        .Field("_animator", &OrrinValet::_animator)
        .Method("MountBike", &OrrinValet::MountBike)
        .Method("OnRunComplete", &OrrinValet::OnRunComplete);
}

Ref<OrrinValet> OrrinValet::_pInstance() { return Global<Ref<OrrinValet>>(); }

void OrrinValet::OnWake() {
    // The last one to wake becomes the instance.
    Global<Ref<OrrinValet>>() = this;
    _startZ = Owner()->Position().z;
    _fidgetTimer = Random::Range(TIME_FIDGET_MIN, TIME_FIDGET_MAX);
}

void OrrinValet::OnFrame() {
    // A tester's shortcut only: it skips the start screen, so a player could ride a bike not yet bought.
    if (Input::GetKeyDown(Key::Y) && IsDebugBuild()) return MountBike();
    Fidget();
}

void OrrinValet::Fidget() {
    // Goes back to 0 each frame, so a chosen fidget is requested for one frame only and does not
    // repeat until the timer runs out again.
    _animator->SetInteger("fidget", 0);
    _fidgetTimer -= Time::Delta();
    if (_fidgetTimer >= 0) return;
    _fidgetTimer = Random::Range(TIME_FIDGET_MIN, TIME_FIDGET_MAX);
    _animator->SetInteger("fidget", Random::Range(1, FIDGET_COUNT + 1));
}

void OrrinValet::MountBike() {
    _selection = _camera->_currentPos;
    _isMountingOnABike = true;
    OnMountComplete();
    KeyValueStore::SetInt(ParkedVehiclesController::KEY_SELECTED_BIKE, _selection);
    // Written out at once, so the choice is kept even if the app closes during the ride.
    KeyValueStore::Save();
    // Sound is optional: without a facade the bike is mounted in silence.
    if (const auto sound = SoundFacade::_pInstance()) {
        sound->PlayMusic(GlobalDefines::AUDIOHOOK_MUSIC_RACE, GlobalDefines::AUDIO_FADE_TIME_DEFAULT, false);
    }
}

void OrrinValet::OnMountComplete() {
    _isMountingOnABike = false;
    Row()->OnBikeIntroStart(_selection);
    Owner()->SetActive(false);
    _animator->SetBool("mount", false);
}

void OrrinValet::SkipIntro() {
    _selection = Row()->StoredSelection();
    Row()->SkipIntro(_selection);
    Owner()->SetActive(false);
}

void OrrinValet::Run(const char* trigger) {
    // Stays set until OnRunComplete, so a running clip that lacks that event would leave
    // _pIsRunning true.
    _isRunning = true;
    _animator->SetTrigger(trigger);
    if (const auto sound = SoundFacade::_pInstance()) sound->PlayOneShotSFX(GlobalDefines::AUDIOHOOK_GUI_SWIPE);
}

void OrrinValet::OnRunComplete() {
    _isRunning = false;
    // Counted from the start position, not from where the clip left the figure, so errors do not
    // add up over several runs: a start at 5 and target bay 2 give 5 + 11 * 2 = 27.
    SetCharPosition(_startZ + BAY_SPACING * _camera->_targetPos);
}

void OrrinValet::SetCharPosition(float posX) {
    const Vector3 position = Owner()->Position();
    Owner()->SetPosition({position.x, position.y, posX});
}
