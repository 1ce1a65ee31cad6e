/*
 * Readies a parked bike for the player or for AI use, and takes the player's bike from its intro
 * into the running ride. Setup switches the objects and behaviours of the two uses and chooses the
 * blueprint. The intro is then either played, with the clip's last event ending it, or skipped by
 * setting its end pose and ending it directly. Both ways meet in the same finishing step, which
 * hands over input and starts the ride; a shared flag tells it whether to launch the bike. The
 * visual is fetched on waking, so that must come before either intro.
 */
#include "actors/bike/SelectableBike.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/input/InputBase.h"
#include "actors/input/InputSwitch.h"
#include "actors/visuals/ActorVisualBike.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/defines/GlobalDefines.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/GameController.h"
#include "screens/hud/Screen_HUD.h"

using namespace engine;

namespace {

constexpr const char* IntroClip = "bikeIntro";
constexpr float IntroEndTime = 3.66f;
constexpr float LaunchSpeed = 300;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject> object : objects) {
        if (object) object->SetActive(isActive);
    }
}

template <class T>
void SetAllEnabled(const std::vector<Ref<T>>& components, bool isEnabled) {
    for (const Ref<T> component : components) {
        if (component) component->SetEnabled(isEnabled);
    }
}

}  // namespace

void SelectableBike::Describe(Type<SelectableBike>& type) {
    type.Field("_behaviourOnIntroFinished", &SelectableBike::_behaviourOnIntroFinished)
        .Field("_introAnimation", &SelectableBike::_introAnimation)
        .Field("_animationOnStart", &SelectableBike::_animationOnStart)
        .Field("_aiObjects", &SelectableBike::_aiObjects)
        .Field("_playerObjects", &SelectableBike::_playerObjects)
        .Field("_lockedState", &SelectableBike::_lockedState)
        .Field("_playerBp", &SelectableBike::_playerBp)
        .Naming("blueprint")
        .Field("_aiBp", &SelectableBike::_aiBp)
        .Field("_vehicleType", &SelectableBike::_vehicleType)
        .Field("_bikeId", &SelectableBike::_bikeId)
        .Method("OnIntroFinished", &SelectableBike::OnIntroFinished);
}

void SelectableBike::OnWake() {
    _actorVisual = GetComponent<ActorVisualBike>();
    const auto logic = GetComponent<ActorLogicBike>();
    // The component stays enabled only beside an enabled bike logic; a missing one counts as
    // disabled.
    SetEnabled(logic && logic->IsEnabled());
    if (_introAnimation) _introAnimation->SetEnabled(false);
}

void SelectableBike::ShowRider() {
    _actorVisual->ShowPawnlet(true);
    _actorVisual->PlayBurnout();
}

void SelectableBike::PlayIntro() {
    ShowRider();
    if (const auto ride = GameController::_pInstance()) {
        ride->RegisterPlayer(GetComponent<ActorLogicBike>());
        ride->SetIntroState();
    }
    // A copy, so that adding the intro clip does not lengthen the member list. A missing intro
    // adds null, which the loop passes over.
    std::vector<Ref<ClipPlayer>> animations = _animationOnStart;
    animations.push_back(_introAnimation);
    for (const Ref<ClipPlayer> animation : animations) {
        if (!animation) continue;
        animation->SetEnabled(true);
        animation->Play();
    }
    // Read later by OnIntroFinished, when the clip's last event arrives.
    _applyEndForce = true;
    if (const auto sound = SoundFacade::_pInstance()) {
        sound->PlayOneShotSFX(GameDefines::GlobalDefines::AUDIOGROUP_GAME_BIKE_SCREECH, _actorVisual->_pPosition());
    }
}

void SelectableBike::SkipIntro() {
    if (const auto ride = GameController::_pInstance()) ride->RegisterPlayer(GetComponent<ActorLogicBike>());
    SetAllEnabled(_animationOnStart, true);
    ShowRider();
    if (_introAnimation) _introAnimation->SetEnabled(true);
    if (_introAnimation && _introAnimation->IsActiveAndEnabled()) {
        Log::Info("Skip, set bike intro...");
        const Ref<ClipState> state = _introAnimation->State(IntroClip);
        // The state is moved to its end time and given full weight before Sample, so that the pose
        // is taken from these values.
        state->time = IntroEndTime;
        state->enabled = true;
        state->weight = 1;
        _introAnimation->Sample();
    }
    // Must be cleared before the call below, which would otherwise add the launch speed to a bike
    // that skipped its intro.
    _applyEndForce = false;
    OnIntroFinished();
}

void SelectableBike::OnIntroFinished() {
    const auto bike = GetComponent<ActorLogicBike>();
    // The push runs along the fixed forward axis, not the bike's own heading.
    if (_applyEndForce) bike->_pRigidbody()->AddForce(Vector3::Forward() * LaunchSpeed, ForceMode::VelocityChange);

    bike->_pUserInput(InputSwitch::ModuleForPlayer());
    // The input is stored first, since this line reads it back to tell it its bike.
    bike->_pUserInput()->_pOwnerBike(bike);
    bike->_pIsPlayer(true);
    _actorVisual->IntroStart();
    if (const auto hud = Screen_HUD::_pInstance()) hud->OnPlayerInputSet();
    if (const auto ride = GameController::_pInstance()) ride->SetRunningState();
    SetAllEnabled(_behaviourOnIntroFinished, true);
}

void SelectableBike::SetUp(bool forPlayer) {
    // For the player these stay off until the intro has finished; for AI use they are on from the
    // start.
    SetAllEnabled(_behaviourOnIntroFinished, !forPlayer);
    SetAllEnabled(_animationOnStart, !forPlayer);
    SetAllActive(_aiObjects, !forPlayer);
    SetAllActive(_playerObjects, forPlayer);

    const std::string& blueprint = forPlayer ? _playerBp : _aiBp;
    // A missing blueprint or data component only logs a warning; the rest of the setup still takes
    // effect.
    if (blueprint.empty()) {
        Log::Warning(forPlayer ? "Selectable bike does not have a player blueprint set!"
                               : "Selectable bike does not have an AI blueprint set!",
                     this);
    } else if (const auto data = GetComponent<ActorDataBike>()) {
        data->_pBlueprint(DataBlueprints::BlueprintManager::GetBlueprint(blueprint));
    } else {
        Log::Warning("Selectable bike does not have data component to set BP to!", this);
    }
    // The player's rider is to stay hidden until ShowRider brings it out for the intro.
    if (const auto visual = GetComponent<ActorVisualBike>()) visual->_hideRiderAtStart = forPlayer;
}
