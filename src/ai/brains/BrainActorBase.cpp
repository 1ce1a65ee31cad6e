/*
 * Runs an actor's behaviours and keeps the target, destination and knowledge they work from.
 * Initialise has to come first, as it sets up the behaviours and then _shouldUpdate, without which
 * the update methods do nothing. Update refreshes knowledge and target before it steps the
 * behaviours, and FixedUpdate does the same with the cached pose, arrival and target details, so
 * behaviours act on current data. Movement goes out through IssueMoveOrder, which records the
 * destination for the arrival test and passes the order to the actor.
 */
#include "ai/brains/BrainActorBase.h"

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorDummyTarget.h"
#include "ai/behaviours/BehaveBase.h"
#include "ai/knowledge/KnowledgeSystemBase.h"
#include "ai/paths/VcsInfo.h"
#include "core/blueprints/DataBlueprint.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

void BrainActorBase::Describe(Type<BrainActorBase>& type) {
    type.Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>();
}

BrainActorBase::BrainActorBase(Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp)
    : _ownerActor(actorOwner), _blueprint(bp) {}

BrainActorBase::~BrainActorBase() = default;

// Drops an owner of the wrong class, after which Update returns at once and move orders are
// ignored. A null owner passes without a log entry.
void BrainActorBase::RequireOwner(bool isOfRightClass, const char* logPrefix) {
    if (!_ownerActor || isOfRightClass) return;
    Log::Error(fmt::format("{}Const - trying to create a brain with an incompatable typeclass actor!! Class:{}",
                           logPrefix, _ownerActor->ClassName()));
    _ownerActor = nullptr;
}

// Either 0 or 1: any speed above zero counts as full.
float BrainActorBase::_pSpeedNormalised() const { return _ownerActor && _ownerActor->_pSpeed() > 0 ? 1 : 0; }

bool BrainActorBase::_pIsMoving() const { return _ownerActor && _ownerActor->_pIsMoving(); }

// An id of -1 means no target. The details gathered so far describe one actor, so they are cleared
// when the id changes to another's and kept when the same id is set again.
void BrainActorBase::_pIdActorBestTarget(int idActor) {
    _idActorBestTarget = idActor;
    if (_targetInfo._actorTarget && _targetInfo._actorTarget->_pIdActor() != idActor) _targetInfo.Reset();
}

void BrainActorBase::Initialise() {
    InitialiseBehaviours();
    // Has to come before the next two calls, since the blueprint can name both the knowledge class
    // and the default behaviours.
    PopulateDataFromBlurprint();
    CreateAndInitialiseKnowledge();
    RevertToDefaultBehaviours(eBType::NUM_BTYPE);
    _shouldUpdate = true;
}

void BrainActorBase::PopulateDataFromBlurprint() {
    if (!_blueprint) return;
    if (float range = 0; _blueprint->TryGetFloat(BPPARAM_ARRIVAL_RANGE, range)) _arrivalRange = range;

    std::string name;
    for (const auto& [key, type] : {std::pair{BPPARAM_BEHAVE_DEFAULT_ROOT, eBType::ROOT},
                                    {BPPARAM_BEHAVE_DEFAULT_MOVE, eBType::MOVE},
                                    {BPPARAM_BEHAVE_DEFAULT_ATTACK, eBType::ATTACK},
                                    {BPPARAM_BEHAVE_DEFAULT_MISC, eBType::MISC}}) {
        if (!_blueprint->TryGetString(key, name)) continue;
        // An empty name is looked up as NONE, whereas a missing key keeps the default already
        // there.
        _defaultBehaviours[size_t(type)] = GetBehaviourEnumFromNameString(name.empty() ? "NONE" : name);
    }
    if (_blueprint->TryGetString(BPPARAM_KNOWLEDGE_SYS, name)) _knowledgeSysClassName = name;
}

void BrainActorBase::CreateAndInitialiseKnowledge() {
    // An existing system is kept on a repeated call, and without a class name the brain does
    // without one.
    if (_knowledgeSysClassName.empty() || _knowledgeSystem) return;
    _knowledgeSystem = CreateByName<KnowledgeSystem::KnowledgeSystemBase>(_knowledgeSysClassName);
    if (_knowledgeSystem) {
        _knowledgeSystem->Initialise(_ownerActor, this);
    } else {
        Log::Warning(fmt::format("{}CreateAndInitialiseKnowledge - knowledge sys class type can not be found: {}",
                                 DEBUG_LOG_PREFIX, _knowledgeSysClassName));
    }
}

void BrainActorBase::Update() {
    if (!_ownerActor || !_shouldUpdate) return;
    if (_knowledgeSystem) _knowledgeSystem->Update();
    UpdateDefaultLookDirection();
    UpdateTarget();
    StepTopBehaviours(&BehaveBase::Update);
    UpdateAttacks();
}

void BrainActorBase::FixedUpdate() {
    if (!_shouldUpdate) return;
    if (_ownerActor) {
        _ourTargetPos = _ownerActor->_pTargetPos();
        _ourPos = _ownerActor->_pPosition();
        _ourForward = _ownerActor->_pForward();
    }
    // Compares the position cached just above, so the pose has to be refreshed first.
    UpdateArrival();
    UpdateTargetInfo();
    StepTopBehaviours(&BehaveBase::FixedUpdate);
}

void BrainActorBase::LateUpdate() {
    if (_shouldUpdate) StepTopBehaviours(&BehaveBase::LateUpdate);
}

void BrainActorBase::UpdateDefaultLookDirection() {
    // Faces the actor along its velocity; one that is not moving keeps its last forward, having no
    // direction to take.
    if (_shouldUpdate && _pIsMoving()) _ownerActor->_pForward(_ownerActor->_pVelocity().Normalized());
}

void BrainActorBase::UpdateArrival() {
    // Comparing squares avoids a root. With a range of 2, a bike exactly 2 away has arrived, as 4
    // <= 4.
    _isAtDestination = (_ourPos - _destinationPos).LengthSquared() <= _arrivalRange * _arrivalRange;
}

void BrainActorBase::UpdateTarget() {
    if (_idActorBestTarget != -1) {
        Ref<ActorLogicBase>& target = _targetInfo._actorTarget;
        ActorDataBase::FindActor(_idActorBestTarget, target);
        // A target that is dead or no longer found is given up here, before the behaviours are
        // stepped.
        if (!target || !target->_pIsAlive()) _pIdActorBestTarget(-1);
    }
    // A target gained after a frame without one gets its details now, so that the behaviours need
    // not wait for the next fixed step. From then on FixedUpdate keeps them fresh.
    if (!_hadTarget) UpdateTargetInfo();
    _hadTarget = _pHasTarget();
}

void BrainActorBase::UpdateTargetInfo() {
    if (!_shouldUpdate || !_pHasTarget() || !_ownerActor) return;
    TargetInfo& info = _targetInfo;
    const ActorLogicBase& target = *info._actorTarget;
    info._fullyOnScreen = target._pIsInCameraViewFull();
    info._dummyTarget = ActorDummyTarget::DoesActorIdBelongToDummyTarget(target._pIdActor());
    info._speed = target._pVelocity().Length();
    info._moveDir = target._pVelocity().Normalized();
    info._positionFloor = target._pPosition();
    info._positionTarget = target._pTargetPos();
    info._forward = target._pForward();

    // Measured from the owner's look origin to the target's aim point, so the distance includes
    // any difference in height.
    const Vector3 toTarget = info._positionTarget - _ownerActor->_pLookOrigin();
    info._dirToTarget = toTarget.Normalized();
    info._distToTarget = toTarget.Length();
    // Height is dropped before normalising, which keeps the length at 1: an offset of (3, 4, 0)
    // has a distance of 5 but a flat direction of (1, 0, 0).
    info._dirToTargetFlat = Vector3(toTarget.x, 0, toTarget.z).Normalized();
}

void BrainActorBase::IssueMoveOrder(Vector3 dest, float speedNorm) {
    // An order refused here leaves the old destination and arrival state untouched.
    if (!_ownerActor || !_ownerActor->_pIsAlive()) return;
    _destinationPos = dest;
    // Frames can outrun fixed steps, and having reached the last destination must not count for this one.
    UpdateArrival();
    _ownerActor->IssueMoveOrder(dest, speedNorm);
}

void BrainActorBase::StopAllMovement(bool /*force*/) {
    if (_ownerActor && _ownerActor->_pIsAlive()) _ownerActor->StopAllMovement();
}

void BrainActorBase::OnOwnerDeath() {
    if (_knowledgeSystem) _knowledgeSystem->ClearAllKnowledge();
    StopAllMovement();
    ShutDown();
}

void BrainActorBase::Kill() {
    if (_knowledgeSystem) _knowledgeSystem->Shutdown();
    // Unlike ShutDown, this also shuts the knowledge system down and forgets the target, but does
    // not touch _shouldUpdate.
    RemoveBehaviour(eBType::NUM_BTYPE);
    _targetInfo.Reset();
}

void BrainActorBase::ShutDown() {
    // Stops all three update methods until Initialise sets the flag again; knowledge and target
    // are left as they are.
    _shouldUpdate = false;
    RemoveBehaviour(eBType::NUM_BTYPE);
}
