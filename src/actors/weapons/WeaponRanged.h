/// A weapon that holds ammunition and releases projectiles.
#pragma once

#include <limits>

#include "actors/weapons/Weapon.h"
#include "engine/base/Event.h"

class ActorLogicProjectile;

class WeaponRanged : public Weapon {
public:
    static void Describe(engine::Type<WeaponRanged>& type);
    // Shared by all ranged weapons, and raised when the player launches a star.
    static engine::Event<>& _onPlayerSpawnedStar();

    bool _pIsMelee() const override { return false; }
    int _pMaxAmno() const override { return _maxAmno; }
    // Ammunition already held is not cut down to the new maximum, so set this before _pAmmo.
    void _pMaxAmno(int value) override { _maxAmno = value; }
    bool _pHasAmmo() const override;
    int _pAmmo() const override { return _ammo; }
    void _pAmmo(int value) override;
    void SpawnProjectile() override;

    // Raised on this one weapon at the end of Launch, whoever owns it.
    engine::Event<> _onThisSpawningProjectile;

private:
    void Launch(ActorLogicProjectile& projectile);
    void Aim(ActorLogicProjectile& projectile) const;

    std::string _projectileBp;
    int _ammo = 0;
    // Without a set maximum, the clamp in _pAmmo has no practical upper limit.
    int _maxAmno = std::numeric_limits<int>::max();
};
