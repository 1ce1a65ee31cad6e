/*
 * Switches up to three effect objects of a projectile on and off. What TurnOnEffect lights stays
 * lit until TurnOffAllEffects, which ReturnActor calls so that a reused projectile does not show
 * its last glow.
 */
#include "actors/projectiles/ActorVisualProjectile.h"

#include "engine/reflection/Type.h"
#include "presentation/sound/SoundFacade.h"

using namespace engine;

void ActorVisualProjectile::Describe(Type<ActorVisualProjectile>& type) {
    type.Base<ActorVisualProject>()
        .Field("_effectElectric", &ActorVisualProjectile::_effectElectric)
        .Field("_effectEnergy", &ActorVisualProjectile::_effectEnergy)
        .Field("_effectVirus", &ActorVisualProjectile::_effectVirus);
}

void ActorVisualProjectile::TurnOnEffect(Module::EEffectWeapon effect) {
    // The tests are independent and put nothing out: calls with ENERGY and then VIRUS leave both
    // lit.
    if (effect == Module::EEffectWeapon::ENERGY && _effectEnergy) _effectEnergy->SetActive(true);
    if (effect == Module::EEffectWeapon::ELECTRIC && _effectElectric) _effectElectric->SetActive(true);
    if (effect == Module::EEffectWeapon::VIRUS && _effectVirus) _effectVirus->SetActive(true);
}

void ActorVisualProjectile::TurnOffAllEffects() {
    for (const Ref<SceneObject> effect : {_effectElectric, _effectEnergy, _effectVirus}) {
        if (effect) effect->SetActive(false);
    }
}

void ActorVisualProjectile::ReturnActor() {
    TurnOffAllEffects();
    // Loops are found by the object they track, so this must name the projectile's owner.
    if (const auto sound = SoundFacade::_pInstance()) sound->StopAllLoopingAudioByTrackedTransform(Owner());
}
