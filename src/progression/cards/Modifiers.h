/// The kinds of bonus that a card can give. Those that only data files name are in the .cpp.
#pragma once

#include "progression/cards/AModifier.h"

namespace engine {
class Registry;
}

class HealthMod : public AModifier {
public:
    static void Describe(engine::Type<HealthMod>& type);
    void Bake() override;

    int _healthBonus = 100;
};

class ExtraEnergyMod : public AModifier {
public:
    static void Describe(engine::Type<ExtraEnergyMod>& type);
    void Bake() override;

    int _extraEnergy = 0;
};

void RegisterModifiers(engine::Registry& registry);
