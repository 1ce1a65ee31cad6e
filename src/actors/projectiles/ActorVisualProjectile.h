/// The glow that upgrade cards give a projectile.
#pragma once

#include "actors/framework/ActorVisualProject.h"
#include "progression/cards/Module.h"

namespace GameDefines {
// Declares the enum without its values, which is enough because StartAudio ignores its argument.
// The underlying type is int and must agree with the full definition.
enum class eProjectileType;
}

class ActorVisualProjectile : public ActorVisualProject {
public:
    static void Describe(engine::Type<ActorVisualProjectile>& type);

    void TurnOnEffect(Module::EEffectWeapon effect);
    void TurnOffAllEffects();
    /// Projectiles fly silently.
    void StartAudio(GameDefines::eProjectileType) {}
    void ReturnActor() override;

private:
    // Each of the three may be unset; the methods then skip it.
    engine::Ref<engine::SceneObject> _effectElectric;
    engine::Ref<engine::SceneObject> _effectEnergy;
    engine::Ref<engine::SceneObject> _effectVirus;
};
