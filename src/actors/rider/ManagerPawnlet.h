/// The rider figure: what hangs on it, the effects around it, and the events of its clips.
#pragma once

#include <vector>

#include "actors/visuals/HandlerPooledPfx.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}
class Attachment;

namespace GameDefines {
ENGINE_ENUM(eAttachmentType, WEAPON_LEFT, WEAPON_RIGHT, HELMET, SHOULDERS, BACK);
ENGINE_ENUM(ePawnletState, STUNNED, POISONED, FROZEN, BURNED);
}  // namespace GameDefines

class ManagerPawnlet : public engine::Component {
public:
    static constexpr const char* LOCATION_PAWNLET_MATERIALS = "";

    static void Describe(engine::Type<ManagerPawnlet>& type);

    engine::Ref<ActorVisualBike> _pOwnerActor() const { return _ownerActor; }
    void _pOwnerActor(engine::Ref<ActorVisualBike> owner) { _ownerActor = owner; }

    /// Takes an object from the pool and hangs it on that marker; none, with a warning, when it cannot.
    engine::Ref<Attachment> AddAttachment(GameDefines::eAttachmentType type, ePooledObjects pool);
    void ReturnAllAttachments();
    void ReturnAllEffects();
    void SetMaterial(const std::string& materialName);
    void SetPawnletState(GameDefines::ePawnletState state, bool on);
    void OnPickupCollected(GameDefines::ePickUpType type) { _pickupFxHandler.FireEffect(type); }

    // Animation events. Showing one of the figure's own swords puts the real weapons away.
    void TriggerSwipePfx(int dir);
    void SpawnProjectileEvent();
    void ShowLeftSword() { ShowSword(_leftSword); }
    void ShowRightSword() { ShowSword(_rightSword); }
    void ShowBothSwords();
    void HideLeftSword();
    void HideRightSword();
    void HideBothSwords();

    engine::Ref<engine::MeshRenderer> _meshRenderer;
    engine::Ref<engine::SceneObject> _markerWeaponLeft;
    engine::Ref<engine::SceneObject> _markerWeaponRight;
    engine::Ref<engine::SceneObject> _markerHelmet;
    engine::Ref<engine::SceneObject> _markerShoulders;
    engine::Ref<engine::SceneObject> _markerBack;

private:
    struct AttachedData {
        ePooledObjects _pool;
        engine::Ref<Attachment> _attachment;
    };

    void OnFrame() override;
    void ShowSword(engine::Ref<engine::SceneObject> sword);
    engine::Ref<engine::SceneObject> MarkerFor(GameDefines::eAttachmentType type) const;

    engine::Ref<engine::SceneObject> _rightSword;
    engine::Ref<engine::SceneObject> _leftSword;
    HandlerPickup _pickupFxHandler;
    HandlerPawnletStateFx _stateFxHandler;
    engine::Ref<ActorVisualBike> _ownerActor;
    std::vector<AttachedData> _attachments;
};

/// Swallows the swipe event of clips played on a figure that is not a rider.
class AnimationMessages : public engine::Component {
public:
    static void Describe(engine::Type<AnimationMessages>& type);

    void TriggerSwipeFX() {}
};
