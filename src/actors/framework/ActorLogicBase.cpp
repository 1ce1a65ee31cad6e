/*
 * Runs an actor from waking to its return or destruction. Waking finds the sibling components,
 * lets the Data set up its blueprint and builds a movement system and a brain from class names
 * found there; InitialiseActor then fills health and starts both. The frame hooks update the
 * movement system first, and the brain only while the actor lives. Damage passes from TakeDamage
 * through the squad and the health setter, and at 0 into OnDeath. Components, brain and movement
 * system may be absent, hence the null checks.
 */
#include "actors/framework/ActorLogicBase.h"

#include <algorithm>

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorMessagesBase.h"
#include "actors/framework/ActorVisualBase.h"
#include "actors/moves/MovementSystemBase.h"
#include "ai/brains/BrainActorBase.h"
#include "ai/squads/SquadBase.h"
#include "core/blueprints/DataBlueprint.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinActor {

namespace {

struct AnyActorEvents {
    ActorLogicBase::DOnTakeDamageStatic onTakeDamage;
    ActorLogicBase::DOnDeathStatic onDeath;
};

}  // namespace

void ActorLogicBase::Describe(Type<ActorLogicBase>& type) {
    type.Field("_targetMarker", &ActorLogicBase::_targetMarker)
        .Field("_lookOrigin", &ActorLogicBase::_lookOrigin)
        .Field("_initialSquad", &ActorLogicBase::_initialSquad)
        .Field("_isPlayer", &ActorLogicBase::_isPlayer)
        .Field("_isChildActor", &ActorLogicBase::_isChildActor)
        .Field("_renderDebugInfoActor", &ActorLogicBase::_renderDebugInfoActor)
        .Field("_renderDebugInfoBrain", &ActorLogicBase::_renderDebugInfoBrain)
        .Field("_renderDebugInfoBehaviours", &ActorLogicBase::_renderDebugInfoBehaviours)
        .Field("_renderDebugInfoKnowledge", &ActorLogicBase::_renderDebugInfoKnowledge)
        .Field("_renderDebugInfoMoves", &ActorLogicBase::_renderDebugInfoMoves)
        .State("_alive", &ActorLogicBase::_alive)
        .State("_inUse", &ActorLogicBase::_inUse)
        .State("_healthCurrent", &ActorLogicBase::_healthCurrent);
}

// Both are defined here because the header only declares the brain and movement system classes,
// and the unique_ptr members need the complete types to delete them.
ActorLogicBase::ActorLogicBase() = default;
ActorLogicBase::~ActorLogicBase() = default;

ActorLogicBase::DOnTakeDamageStatic& ActorLogicBase::_OnTakeDamageAnyActor() {
    return Global<AnyActorEvents>().onTakeDamage;
}
ActorLogicBase::DOnDeathStatic& ActorLogicBase::_OnDeathAnyActor() { return Global<AnyActorEvents>().onDeath; }

int ActorLogicBase::_pIdActor() const { return _actorData ? _actorData->_pIdActor() : -1; }
bool ActorLogicBase::_pIsLocalActor() const { return !_actorMsgs || _actorMsgs->_pIsLocalActor(); }
bool ActorLogicBase::_pIsInCameraViewPart() const { return _actorVis && _actorVis->_pIsInCameraViewPart(); }
bool ActorLogicBase::_pIsInCameraViewFull() const { return _actorVis && _actorVis->_pIsInCameraViewFull(); }
// Keeps health between 0 and the maximum: with a maximum of 100, 130 is stored as 100 and -15 as
// 0. Because 0 is tested first, filling up an actor whose maximum is -1 stores 0, not -1.
void ActorLogicBase::_pHealth(float value) { _healthCurrent = value <= 0 ? 0 : std::min(value, _pHealthMax()); }
float ActorLogicBase::_pHealthMax() const { return _actorData ? _actorData->_healthMaxBase : 0; }
bool ActorLogicBase::_pHasTarget() const { return _brain && _brain->_pHasTarget(); }
bool ActorLogicBase::_pHasTargetValid() const { return _brain && _brain->_pHasTargetValid(); }
eAllegiance ActorLogicBase::_pAllegiance() const { return _brain ? _brain->_pAllegiance() : eAllegiance::NEUTRAL; }

void ActorLogicBase::_pSquad(Ref<SquadBase> squad) {
    // During RemoveMember below, _squad is already null, so a nested write of null ends here and
    // the member is not removed twice.
    if (_squad == squad) return;
    // Forgotten first, because the squad writes this property as it drops the member.
    if (const Ref<SquadBase> old = std::exchange(_squad, nullptr)) old->RemoveMember(_pIdActor(), false);
    _squad = squad;
}

void ActorLogicBase::_pDataBlueprint(const DataBlueprint* blueprint) {
    if (_actorData) _actorData->_pBlueprint(blueprint);
}

void ActorLogicBase::OnWake() {
    _actorVis = GetComponent<ActorVisualBase>();
    _actorData = GetComponent<ActorDataBase>();
    _actorMsgs = GetComponent<ActorMessagesBase>();
    if (_actorData) _actorData->InitialiseBlueprintBehaviour();
    if (!_movementSystem) CreateMovementSystemForActorTypeClass();
    if (!_brain) CreateBrainForActorTypeClass();
}

void ActorLogicBase::CreateMovementSystemForActorTypeClass() {
    // Dropped first, so that the early exit and a failed creation leave no movement system rather
    // than a stale one.
    _movementSystem.reset();
    if (!_actorData || _actorData->_pMoveSystClassName().empty()) return;
    const std::string& className = _actorData->_pMoveSystClassName();
    // The template arguments are spelled out to match the constructor signature the classes offer;
    // from `this`, a plain pointer would be deduced.
    _movementSystem = CreateByName<MovementSystemBase, Ref<ActorLogicBase>>(className, this);
    if (_movementSystem) return;
    Log::Warning(fmt::format("{}CreateMovementSystemForActorTypeClass - move sys class type can not be found: {}",
                             DEBUG_LOG_PREFIX, className),
                 this);
}

void ActorLogicBase::CreateBrainForActorTypeClass() {
    _brain.reset();
    const DataBlueprint* blueprint = _actorData ? _actorData->_pBlueprint() : nullptr;
    const DataBlueprint* brainBlueprint = nullptr;
    // Without Data, blueprint or brain blueprint the actor stays brainless and nothing is logged;
    // by default it then has no target and counts as NEUTRAL.
    if (!blueprint || !blueprint->TryGetBlueprint(BPPARAM_BRAIN_BLUEPRINT, brainBlueprint)) return;

    std::string className;
    if (!brainBlueprint->TryGetString(BPPARAM_BRAIN_CLASSNAME, className)) {
        Log::Info(fmt::format("{}CreateBrainForActorTypeClass - Brain BP found but no class name defined in it, this "
                              "actor will have no brain. Brain BP name:{}",
                              DEBUG_LOG_PREFIX, brainBlueprint->_pName()),
                  this);
        return;
    }
    _brain = CreateByName<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>(className, this, brainBlueprint);
    if (_brain) return;
    Log::Warning(fmt::format("{}CreateBrainForActorTypeClass - brain class type can not be found: {}", DEBUG_LOG_PREFIX,
                             className),
                 this);
}

void ActorLogicBase::OnStart() { InitialiseActor(); }

void ActorLogicBase::InitialiseActor() {
    _alive = _inUse = _firstUpdate = true;
    _pHealth(_pHealthMax());
    if (_movementSystem) _movementSystem->Initialise();
    if (_brain) _brain->Initialise();
    // Loops over a copy, since a child activated here may register further children and so change
    // the list.
    for (const Ref<ActorLogicBase> child : std::vector(_childrenActors)) {
        if (child) child->Owner()->SetActive(true);
    }
    if (_initialSquad) _initialSquad->AddMember(this);
}

void ActorLogicBase::OnDestroy() {
    // ReturnActor may have shut the movement system down already, so ShutDown has to bear a second
    // call.
    if (_brain) _brain->Kill();
    if (_movementSystem) _movementSystem->ShutDown();
}

// The movement system goes before the brain, and goes on after death.
void ActorLogicBase::OnFrame() {
    if (!_pIsLocalActor()) return;
    if (_movementSystem) _movementSystem->Update();
    if (!_pIsAlive()) return;
    HandleFirstUpdate();
    if (_brain) _brain->Update();
}

void ActorLogicBase::OnFixedStep() {
    if (!_pIsLocalActor()) return;
    if (_movementSystem) _movementSystem->FixedUpdate();
    if (_pIsAlive() && _brain) _brain->FixedUpdate();
}

void ActorLogicBase::OnLateFrame() {
    if (!_pIsLocalActor()) return;
    if (_movementSystem) _movementSystem->LateUpdate();
    if (!_pIsAlive()) return;
    MeasureVelocity();
    if (_brain) _brain->LateUpdate();
    RememberPose();
}

void ActorLogicBase::TakeDamage(float amount, Vector3 pos, Vector3 normal, int damagerActorId, bool quiet,
                                int damageType) {
    if (_actorVis) _actorVis->TakeDamage(amount, pos, normal, damageType);
    // With a negative maximum only the visual reacts to the hit. A maximum of 0, as for an actor
    // without Data, passes this test, and the hit goes on to OnDeath.
    if (_pHealthMax() < 0) return;

    float adjusted = amount;
    if (_squad) _squad->OnSquadMemberTakeDamage(_pIdActor(), adjusted);
    // Subtracts what `adjusted` holds after the squad's call, whereas the actor's own event gets
    // the raw amount. At 30 health, 45 gives -15, which the setter stores as 0, so the death
    // branch follows.
    _pHealth(_pHealth() - adjusted);

    if (_pHealth() <= 0) {
        // Blows that land on the dead kill no one: each death is announced once.
        const bool wasAlive = _alive;
        OnDeath(quiet, damageType, damagerActorId);
        // OnDeath is virtual and an override may keep the actor alive, so health at 0 is not
        // enough to announce a death.
        if (wasAlive && !_alive && !quiet) _OnDeathAnyActor()(this, damagerActorId);
    } else {
        _OnTakeDamageSpecificActor(this, amount);
        _OnTakeDamageAnyActor()(_pIdActor(), adjusted, _pAllegiance());
    }
}

void ActorLogicBase::OnDeath(bool quiet, int damageType, int killerId) {
    // Clears the flag and tests its old value in one step, so a further fatal hit, even one caused
    // by the calls below, ends here.
    if (!std::exchange(_alive, false)) return;
    if (_actorVis) _actorVis->OnDeath(quiet, damageType, killerId);
    if (_squad) _squad->OnSquadMemberDeath(_pIdActor());
    if (_brain) _brain->OnOwnerDeath();
    NotifySpawnControllerOfDeathOrDespawn();
    if (!quiet) _OnDeath(this);
    if (_movementSystem) _movementSystem->OnOwnerDeath();
}

void ActorLogicBase::ReturnActor() {
    // Cleared before the rest, so that ReturnInUse in an actor registry passes over an actor
    // already on its way back.
    _inUse = false;
    if (_brain) _brain->RevertToDefaultBehaviours(eBType::NUM_BTYPE);
    if (_movementSystem) _movementSystem->ShutDown();
    if (_actorVis) _actorVis->ReturnActor();
    for (const Ref<ActorLogicBase> child : std::vector(_childrenActors)) {
        if (child) child->ReturnActor();
    }
    // Comes before disposal, while the id can still be read. For an actor that died earlier this
    // is the second call of that life.
    NotifySpawnControllerOfDeathOrDespawn();
    DisposeOfActorObject();
}

void ActorLogicBase::DisposeOfActorObject() { ActorDataBase::DestroyActor(_pIdActor()); }

void ActorLogicBase::RegisterChildActor(Ref<ActorLogicBase> child) {
    // Null and repeated children are ignored; one listed twice would be returned twice by
    // ReturnActor.
    if (child && std::ranges::find(_childrenActors, child) == _childrenActors.end()) _childrenActors.push_back(child);
}

void ActorLogicBase::Teleport(Vector3 position, Vector3 direction) {
    _pPosition(position);
    _pForward(direction);
}

}  // namespace TavrinActor
