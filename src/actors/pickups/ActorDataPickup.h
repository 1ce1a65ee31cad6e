/// What a pickup gives.
#pragma once

#include "actors/framework/ActorDataProject.h"

class ActorDataPickup : public ActorDataProject {
public:
    static void Describe(engine::Type<ActorDataPickup>& type);

    float _pHealthAmount() const { return _healthAmount; }
    float _pHealthPercent() const { return _healthPercent; }
    float _pEnergyAmount() const { return _energyAmount; }
    float _pEnergyPercent() const { return _energyPercent; }
    int _pAmmo() const { return _ammo; }
    int _pStuds() const { return _studs; }

private:
    // An amount wins over its percentage, which is a fraction of the maximum. Negative health hurts.
    float _healthAmount = 0;
    float _healthPercent = 0;
    float _energyAmount = 0;
    float _energyPercent = 0;
    int _studs = 0;
    int _ammo = 0;  // always stars
    int _ammoType = 0;
};
