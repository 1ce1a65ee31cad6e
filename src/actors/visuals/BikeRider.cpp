// The part of ActorVisualBike that seats, arms, throws and returns the rider.
#include "actors/visuals/ActorVisualBike.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/MovementSystemBase.h"
#include "actors/rider/Attachment.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/rider/Ragdoll.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"
#include "core/blueprints/BlueprintManager.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace GameDefines;

namespace {

void Warn(const std::string& problem) { Log::Warning("ActorVisualBike - CreateRider - " + problem); }

}  // namespace

bool ActorVisualBike::ArePoolsReady() {
    const auto pools = ObjectPoolProject::_pInstance();
    // A pool manager that does not exist yet counts as not ready, so callers need not test for it
    // separately.
    return pools && pools->_pPoolsReadyForUse();
}

Ref<ManagerPawnlet> ActorVisualBike::FindRider() {
    // A rider found here is remembered as the bike's own, so a later CreateRider sets him up
    // instead of drawing another.
    if (!_pawnlet) _pawnlet = Owner()->GetComponentInChildren<ManagerPawnlet>();
    return _pawnlet;
}

Ref<Animator> ActorVisualBike::_pPawnletAnims() {
    if (!_pawnletAnim) _pawnletAnim = Owner()->GetComponentInChildren<Animator>();
    return _pawnletAnim;
}

Ref<SceneObject> ActorVisualBike::_pPawnletTransform() { return FindRider() ? _pawnlet->Owner() : nullptr; }

Ref<SceneObject> ActorVisualBike::_pPawnletLookAt() { return FindRider() ? _pawnlet->_markerBack : nullptr; }

Ref<SimpleRagdoll> ActorVisualBike::RiderRagdoll() const {
    // Needs a rider when _simpleRagdoll is not set, as _pawnlet is then dereferenced; callers test
    // it first. The result may still be null.
    return _simpleRagdoll ? _simpleRagdoll : _pawnlet->GetComponent<SimpleRagdoll>();
}

void ActorVisualBike::CreateRider(bool hide) {
    if (!_markerPawnlet) return Warn("pawnlet attachment point not defined");
    // A rider who is already present is kept and only set up again; the pool is asked just for a
    // missing one.
    if (!_pawnlet) {
        _currentCharacterType = _possibleCharacters.empty() ? ePooledObjects::FEMALE_PLAYER
                                                            : CollectionExtensions::GetRandom(_possibleCharacters);
        const Ref<SceneObject> figure = ObjectPoolProject::GetObjectFromPool(_currentCharacterType);
        if (!figure) return Warn("pawnlet prefab creation failed.");
        // A pooled figure may still carry the placement of its last use, so it is cleared before
        // the figure is attached to the seat.
        figure->SetRotation(Quaternion::Identity());
        figure->SetLocalPosition(Vector3::Zero());
        figure->SetLocalScale(Vector3::One());
        _pawnlet = figure->GetComponent<ManagerPawnlet>();
    }
    SetupRider();
    if (!hide) return PlayEngineAudio(true);
    // Hiding comes after the setup, so a hidden rider is already seated and armed when he is
    // shown. The test is needed because SetupRider gives up the rider when he has no Attachment.
    if (_pawnlet) _pawnlet->Owner()->SetActive(false);
}

void ActorVisualBike::SetupRider() {
    if (!_pawnlet) return Warn("could not find pawnlet manager component. ");
    // Safe to repeat for the same rider: all steps but the arming simply set the same values
    // again.
    _pawnlet->_pOwnerActor(this);
    _pawnletAnim = _pawnlet->GetComponent<Animator>();
    if (_pawnletAnim) {
        if (_riderAnimController) _pawnletAnim->SetController(_riderAnimController);
        // The movement system plays its moves on this animator, so it has to be told of each new
        // one; ForgetRider takes it back.
        if (MovementSystemBase* moves = _actorLogic->_pMovementSystem()) moves->_pAnimatorOwner(_pawnletAnim);
    } else {
        Warn("could not find Animator component.");
    }
    // ThrowRider switches the ragdoll on and ReturnRider does not switch it off, so a figure must
    // be made stiff again here before it is seated.
    if (const auto ragdoll = RiderRagdoll()) ragdoll->DisableRagdoll();

    const auto attachment = _pawnlet->GetComponent<Attachment>();
    if (!attachment) {
        Warn("pawnlet prefab has no attachment component");
        Destroy(_pawnlet->Owner());
        // The figure is being destroyed, so the bike and the movement system must drop their
        // references at once. After this _pawnlet is null.
        return ForgetRider();
    }
    attachment->Attach(_markerPawnlet);

    // Once per rider: it is set up again each time it is shown, and would gain another pair of weapons each time.
    if (std::exchange(_isRiderArmed, true)) return;
    AttachWeapons(_pActorData()->_pAttachBpsLeft(), eAttachmentType::WEAPON_LEFT);
    AttachWeapons(_pActorData()->_pAttachBpsRight(), eAttachmentType::WEAPON_RIGHT);
}

void ActorVisualBike::AttachWeapons(const std::vector<std::string>& blueprintNames, eAttachmentType hand) {
    for (const std::string& name : blueprintNames) {
        const DataBlueprint* blueprint = DataBlueprints::BlueprintManager::GetBlueprint(name);
        if (!blueprint) continue;
        // Each link may fail: an unknown blueprint, a pool name that is no ePooledObjects value, a
        // refused attachment or an object without a Weapon. Any of these passes over that one
        // name, and the rest of the list is still handled.
        const auto pool = TryParseEnum<ePooledObjects>(blueprint->GetString(GlobalDefines::BPPARAM_POOL_NAME));
        const Ref<Attachment> attachment = pool ? _pawnlet->AddAttachment(hand, *pool) : nullptr;
        const Ref<Weapon> weapon = attachment ? attachment->Owner()->GetComponentInChildren<Weapon>() : nullptr;
        if (!weapon) continue;
        weapon->_pLeftHanded(hand == eAttachmentType::WEAPON_LEFT);
        weapon->_pBlueprint(blueprint);
        // The logic now holds a reference to the weapon, which ReturnRider has to undo before the
        // weapon goes back to its pool.
        _pActorLogic()->RegisterWeapon(weapon);
        weapon->DrawWeapon(false);
        Log::Info(fmt::format("{} holds {} in the {} hand", _pActorData()->_pBlueprintName(), name,
                              hand == eAttachmentType::WEAPON_LEFT ? "left" : "right"));
    }
}

void ActorVisualBike::ShowPawnlet(bool show) {
    if (_pawnlet) {
        // A rider already on the bike is only switched and set up again, not replaced.
        _pawnlet->Owner()->SetActive(show);
        SetupRider();
        if (show) PlayEngineAudio(true);
    } else if (ArePoolsReady()) {
        CreateRider(!show);
    } else {
        _waitingForPools = false;
        _hideRiderAtStart = !show;
    }
    UpdateHeadlight();
}

void ActorVisualBike::ThrowRider() {
    const Ref<SimpleRagdoll> ragdoll = _pawnlet ? RiderRagdoll() : nullptr;
    if (!ragdoll) return;
    // The animator goes off before the ragdoll comes on, because it would otherwise keep writing
    // the bones that physics should move.
    if (_pawnletAnim) _pawnletAnim->SetEnabled(false);
    // Freed from the bike, so that he flies on his own path instead of following its movement.
    _pawnlet->Owner()->SetParent(nullptr);
    ragdoll->EnableRagdoll();
    if (_pawnlet->_meshRenderer) _pawnlet->_meshRenderer->SetCastsShadows(true);
    const Vector3 direction = (_ragdollDirection ? _ragdollDirection : Owner())->Forward();
    // The bike's velocity is passed along with the push, so the throw can depend on how fast it
    // was going.
    ragdoll->FireRagdoll(_pActorLogic()->_pVelocity(), direction, _ragdollForce);
}

void ActorVisualBike::ResetPawnlet() {
    if (!_pawnlet) return;
    // A rider thrown limp at death must ride animated again, not only sit back on the bike.
    if (const auto ragdoll = RiderRagdoll()) ragdoll->DisableRagdoll();
    if (_pawnletAnim) _pawnletAnim->SetEnabled(true);
    const Ref<SceneObject> figure = _pawnlet->Owner();
    // The parent is set first because the position and rotation below are relative to it; zero and
    // identity then mean exactly on the seat.
    figure->SetParent(_markerPawnlet);
    figure->SetLocalPosition(Vector3::Zero());
    figure->SetLocalRotation(Quaternion::Identity());
}

void ActorVisualBike::ReturnRider() {
    // The weapons pass to other bikes, so this one must lose every hold on them.
    const Ref<ActorLogicBike> bike = _pActorLogic();
    // The weapons are gathered before ReturnAllAttachments, after which they may no longer be
    // found below the figure. Inactive ones are included because ShowPawnlet may have hidden the
    // whole rider.
    for (const Ref<Weapon> weapon : _pawnlet->Owner()->GetComponentsInChildren<Weapon>(Inactive::Include)) {
        bike->DeRegisterWeapon(weapon);
        weapon->_pOwnerActor(nullptr);
    }
    // The brain keeps its own reference to the weapon in use, apart from the list in the logic,
    // and has to be cleared separately.
    if (BrainBike* brain = bike->_pBrainBike()) brain->_pWeaponInUse(nullptr);

    _pawnlet->ReturnAllAttachments();
    _pawnlet->ReturnAllEffects();
    if (!IsPlayer()) ObjectPoolProject::ReturnObjectToPool(_currentCharacterType, _pawnlet->Owner());
    // Must come last, since the lines above still need _pawnlet.
    ForgetRider();
}

void ActorVisualBike::ForgetRider() {
    // Expects a rider: the reference is used before it is cleared, so callers make sure it is not
    // null.
    _pawnlet->_pOwnerActor(nullptr);
    _pawnlet = nullptr;
    _pawnletAnim = nullptr;
    if (MovementSystemBase* moves = _actorLogic->_pMovementSystem()) moves->_pAnimatorOwner(nullptr);
    // Lets the next rider receive weapons of his own.
    _isRiderArmed = false;
    _leanAnimPosNormCurrent = LEAN_UPRIGHT;
    // Without this the next rider could miss a layer: if the lean weight stayed at 1 and its
    // target were 1, BlendLayer would see nothing to do and never tell the new animator.
    _leanLayerWeightCurrent = _trickLayerWeightCurrent = _deathLayerWeightCurrent = _tauntLayerWeightCurrent = 0;
}
