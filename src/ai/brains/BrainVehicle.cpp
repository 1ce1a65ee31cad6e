/*
 * Keeps a vehicle's view of the road current. Update sets the look-ahead distance from the speed,
 * and the next FixedUpdate hands it with the position to the environment, which updates the road
 * data. UpdateRoadData is the step that a subclass such as BrainNpc replaces.
 */
#include "ai/brains/BrainVehicle.h"

#include "actors/vehicles/ActorLogicVehicle.h"
#include "core/blueprints/DataBlueprint.h"
#include "engine/reflection/Type.h"
#include "ride/GameController.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/RoadData.h"

using namespace engine;

void BrainVehicle::Describe(Type<BrainVehicle>& type) {
    type.Base<BrainProject>().Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>();
}

BrainVehicle::BrainVehicle(Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp) : BrainProject(actorOwner, bp) {
    RequireOwner(_pOwnerVehicle() != nullptr, DEBUG_LOG_PREFIX);
}

BrainVehicle::~BrainVehicle() = default;

Ref<ActorLogicVehicle> BrainVehicle::_pOwnerVehicle() const { return _ownerActor.As<ActorLogicVehicle>(); }

Ref<EnvironmentController> BrainVehicle::FindEnvironment() {
    const auto game = GameController::_pInstance();
    return game ? game->_environmentController : nullptr;
}

void BrainVehicle::Initialise() {
    BrainProject::Initialise();
    _pAllegiance(eAllegiance::NEUTRAL);
}

void BrainVehicle::PopulateDataFromBlurprint() {
    BrainProject::PopulateDataFromBlurprint();
    if (!_blueprint) return;
    float distance = 0;
    // A distance that cannot be read from the blueprint leaves its member at the value it had.
    if (_blueprint->TryGetFloat(BPPARAM_LOOKAHEAD_MIN, distance)) _distLookAheadMin = distance;
    if (_blueprint->TryGetFloat(BPPARAM_LOOKAHEAD_MAX, distance)) _distLookAheadMax = distance;
    _distLookAheadCurrent = _distLookAheadMin;
}

void BrainVehicle::Update() {
    if (!_shouldUpdate) return;
    BrainProject::Update();
    if (!_ownerActor) return;
    const float share = _ownerActor->_pSpeed() * SPEED_FOR_MAX_LOOKAHEAD_INV;
    // With limits of 10 and 30, a share of 0.5 gives 20; a share of 1.5 would give 40 and is
    // clamped to 30.
    _distLookAheadCurrent =
        Clamp(LerpUnclamped(_distLookAheadMin, _distLookAheadMax, share), _distLookAheadMin, _distLookAheadMax);
}

void BrainVehicle::FixedUpdate() {
    if (!_shouldUpdate) return;
    BrainProject::FixedUpdate();
    UpdateRoadData();
}

void BrainVehicle::UpdateRoadData() {
    if (!_roadData) _roadData = std::make_unique<RoadData>();
    // Without an environment the road data keeps its last content, so the object may exist before
    // any road point was found.
    if (const auto environment = FindEnvironment()) {
        environment->UpdateRoadDataForBike(_ourPos, _distLookAheadCurrent, _roadData);
    }
}
