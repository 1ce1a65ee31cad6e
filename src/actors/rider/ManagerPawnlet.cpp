/*
 * Hangs pooled objects on the rider's markers, updates two effect handlers each frame and passes
 * animation events on to the bike visual that owns the figure. AddAttachment records each object
 * with its pool, so that ReturnAllAttachments can give it back to the right one. Events meant for
 * the bike do nothing until _pOwnerActor has been set. A failed attachment ends in a warning and
 * null.
 */
#include "actors/rider/ManagerPawnlet.h"

#include <utility>

#include "actors/bike/ActorLogicBike.h"
#include "actors/rider/Attachment.h"
#include "actors/visuals/ActorVisualBike.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace GameDefines;

namespace {

// Returns nullptr_t so that one "return Refuse(...)" serves functions with different Ref results,
// such as MarkerFor and AddAttachment.
std::nullptr_t Refuse(const std::string& reason) {
    Log::Warning("ManagerPawnlet - " + reason);
    return nullptr;
}

}  // namespace

void ManagerPawnlet::Describe(Type<ManagerPawnlet>& type) {
    type.Field("_rightSword", &ManagerPawnlet::_rightSword)
        .Field("_leftSword", &ManagerPawnlet::_leftSword)
        .Field("_meshRenderer", &ManagerPawnlet::_meshRenderer)
        .Field("_markerWeaponLeft", &ManagerPawnlet::_markerWeaponLeft)
        .Field("_markerWeaponRight", &ManagerPawnlet::_markerWeaponRight)
        .Field("_markerHelmet", &ManagerPawnlet::_markerHelmet)
        .Field("_markerShoulders", &ManagerPawnlet::_markerShoulders)
        .Field("_markerBack", &ManagerPawnlet::_markerBack)
        .Field("_pickupFxHandler", &ManagerPawnlet::_pickupFxHandler)
        .Field("_stateFxHandler", &ManagerPawnlet::_stateFxHandler)
        .Method("TriggerSwipePfx", &ManagerPawnlet::TriggerSwipePfx)
        .Method("SpawnProjectileEvent", &ManagerPawnlet::SpawnProjectileEvent)
        .Method("ShowLeftSword", &ManagerPawnlet::ShowLeftSword)
        .Method("ShowRightSword", &ManagerPawnlet::ShowRightSword)
        .Method("ShowBothSwords", &ManagerPawnlet::ShowBothSwords)
        .Method("HideLeftSword", &ManagerPawnlet::HideLeftSword)
        .Method("HideRightSword", &ManagerPawnlet::HideRightSword)
        .Method("HideBothSwords", &ManagerPawnlet::HideBothSwords);
}

// The handlers are plain members and not components, so this call is what drives them.
void ManagerPawnlet::OnFrame() {
    _pickupFxHandler.Update();
    _stateFxHandler.Update();
}

Ref<SceneObject> ManagerPawnlet::MarkerFor(eAttachmentType type) const {
    // Passes a set marker through and turns an unset one into a warning and null.
    const auto require = [](Ref<SceneObject> marker, const std::string& what) -> Ref<SceneObject> {
        return marker ? marker : Refuse("request to attach " + what + " but no markerpoint defined");
    };
    switch (type) {
        case eAttachmentType::WEAPON_LEFT: return require(_markerWeaponLeft, "weapon left");
        case eAttachmentType::WEAPON_RIGHT: return require(_markerWeaponRight, "weapon right");
        case eAttachmentType::HELMET: return require(_markerHelmet, "helmet");
        case eAttachmentType::SHOULDERS: return require(_markerShoulders, "to shoulders");
        case eAttachmentType::BACK: return require(_markerBack, "to back");
    }
    // Reached only by a value outside the five cases, such as a cast integer. With no default
    // label, a compiler can warn when a new enumerator lacks its case.
    return Refuse("request to attach unknown type: " + EnumName(type));
}

Ref<Attachment> ManagerPawnlet::AddAttachment(eAttachmentType type, ePooledObjects pool) {
    // The marker is checked before the pool is asked, so a refusal here takes no object out of the
    // pool.
    const Ref<SceneObject> marker = MarkerFor(type);
    if (!marker) return nullptr;
    const Ref<SceneObject> object = ObjectPoolProject::GetObjectFromPool(pool);
    if (!object) return Refuse("prefab instantiation failed: " + EnumName(pool));
    const auto attachment = object->GetComponent<Attachment>();
    if (!attachment) {
        // Destroyed and not returned, so that the pool does not get back an object that cannot be
        // attached.
        Destroy(object);
        return Refuse("attachment prefab has no Attachment component: " + EnumName(pool));
    }
    attachment->Attach(marker);
    // A second attachment of the same type does not displace the first: both hang on the marker
    // until ReturnAllAttachments.
    _attachments.push_back({pool, attachment});
    return attachment;
}

void ManagerPawnlet::ReturnAllAttachments() {
    // The exchange empties the member before the loop starts, so a nested call would find an empty
    // list and no entry is returned twice. The old list lives until the loop ends.
    for (const auto& [pool, attachment] : std::exchange(_attachments, {})) {
        if (attachment) ObjectPoolProject::ReturnObjectToPool(pool, attachment->Owner());
    }
}

// Leaves the attachments in place; clearing the whole figure takes ReturnAllAttachments as well.
void ManagerPawnlet::ReturnAllEffects() {
    _pickupFxHandler.ReturnAllEffects();
    _stateFxHandler.ReturnAllEffects();
}

void ManagerPawnlet::SetMaterial(const std::string& materialName) {
    if (!_meshRenderer) return Log::Warning("ManagerPawnlet - no mesh renderer defined, cant set material.");
    // The name is appended to the location as it is, with no separator added.
    _meshRenderer->SetSharedMaterial(Resources::Load<Material>(LOCATION_PAWNLET_MATERIALS + materialName));
}

void ManagerPawnlet::SetPawnletState(ePawnletState state, bool on) {
    on ? _stateFxHandler.FireEffect(state) : _stateFxHandler.ExtinguishEffect(state);
}

void ManagerPawnlet::TriggerSwipePfx(int dir) {
    if (_ownerActor) _ownerActor->TriggerSwipePfx(dir);
}

void ManagerPawnlet::SpawnProjectileEvent() {
    if (_ownerActor) _ownerActor->SpawnProjectileEvent();
}

// The real weapons are put away even when the figure has no such sword to show.
void ManagerPawnlet::ShowSword(Ref<SceneObject> sword) {
    if (sword) sword->SetActive(true);
    if (_ownerActor) _ownerActor->_pActorLogic()->SheathAllWeapons();
}

// Goes through ShowSword twice, so SheathAllWeapons is also called twice and must bear the repeat.
void ManagerPawnlet::ShowBothSwords() {
    ShowLeftSword();
    ShowRightSword();
}

// Hiding does not draw the real weapons again; that is left to the caller.
void ManagerPawnlet::HideLeftSword() {
    if (_leftSword) _leftSword->SetActive(false);
}

void ManagerPawnlet::HideRightSword() {
    if (_rightSword) _rightSword->SetActive(false);
}

void ManagerPawnlet::HideBothSwords() {
    HideLeftSword();
    HideRightSword();
}

// The event name here ends in FX, while ManagerPawnlet registers TriggerSwipePfx, so the two
// answer to different events.
void AnimationMessages::Describe(Type<AnimationMessages>& type) {
    type.Method("TriggerSwipeFX", &AnimationMessages::TriggerSwipeFX);
}
