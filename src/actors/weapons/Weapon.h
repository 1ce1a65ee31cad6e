/// A sword, star, mine or blade on a bike, with its tuning from a blueprint.
#pragma once

#include "core/blueprints/DataBlueprintBehaviour.h"
#include "engine/base/Enum.h"

class ActorLogicBike;
class ModuleData;

namespace GameDefines {
ENGINE_ENUM(eWeaponType, KATANA, STAR, SPECIAL_BLADE, MINE, ANY);
}

/// Its collider, on the weapon layer, must be on the same object.
class Weapon : public DataBlueprints::DataBlueprintBehaviour {
public:
    static void Describe(engine::Type<Weapon>& type);

    GameDefines::eWeaponType _pTypeWeapon() const { return _typeWeapon; }
    engine::Ref<ActorLogicBike> _pOwnerActor() const { return _ownerActor; }
    void _pOwnerActor(engine::Ref<ActorLogicBike> owner) { _ownerActor = owner; }
    bool _pLeftHanded() const { return _leftHanded; }
    void _pLeftHanded(bool value) { _leftHanded = value; }
    engine::Vector3 _pDamageSource() const;
    bool _pIsDrawn() const;
    int _pDamageType() const { return _typeDamage; }
    float _pDamage() const { return _damage; }
    // The distances at which the AI uses it.
    float _pRangeMin() const { return _distToTargetMin; }
    float _pRangeMax() const { return _distToTargetMax; }
    float _pTimeWindUp() const { return _timeWindUp; }
    // These two include the bonuses of the player's cards.
    float _pImpulse() const;
    float _pTimeCoolDown() const;

    virtual bool _pIsMelee() const { return true; }
    virtual int _pMaxAmno() const { return 0; }
    virtual void _pMaxAmno(int) {}
    virtual bool _pHasAmmo() const { return false; }
    virtual int _pAmmo() const { return 0; }
    virtual void _pAmmo(int) {}
    virtual void SpawnProjectile() {}

    void DrawWeapon(bool draw);

protected:
    void OnWake() override;
    void OnDestroy() override;
    bool IsPlayers() const;

    engine::Ref<engine::SceneObject> _effectEnergy;
    engine::Ref<engine::SceneObject> _effectElectric;
    engine::Ref<engine::SceneObject> _effectVirus;

private:
    /// Null unless the weapon is the player's.
    const ModuleData* Bonuses() const;
    float BonusOfType(float ModuleData::*katana, float ModuleData::*star) const;

    GameDefines::eWeaponType _typeWeapon = GameDefines::eWeaponType::KATANA;
    engine::Ref<engine::SceneObject> _damageSource;
    engine::Ref<engine::SceneObject> _rootObject;  // active while drawn
    bool _leftHanded = false;
    int _typeDamage = 0;
    float _damage = 0;
    float _impulse = 0;
    float _distToTargetMin = 0;
    float _distToTargetMax = 0;
    float _timeWindUp = 0;
    float _timeCoolDown = 0;
    engine::Ref<ActorLogicBike> _ownerActor;
};
