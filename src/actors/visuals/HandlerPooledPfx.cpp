/*
 * Borrows particle effects from the object pool, hangs them on markers and gives them back when
 * they are over. Each handler's FireEffect picks the kind of effect and the marker and builds a
 * pool name from them; LookUpPfxForLocation fetches the object and records it in _activeEffects,
 * the list all handlers work from. Objects leave that list through ReturnEffectsIf. The owner has
 * to keep calling Update, which is what notices that an effect has stopped, and to call
 * ReturnAllEffects before it goes out of use.
 */
#include "actors/visuals/HandlerPooledPfx.h"

#include <algorithm>

#include "actors/bike/CardBonuses.h"
#include "actors/framework/ActorEnums.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/visuals/ActorVisualBike.h"
#include "core/collections/CollectionExtensions.h"
#include "core/defines/GlobalDefines.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/reflection/Type.h"
#include "engine/render/effects/ParticleSystem.h"
#include "presentation/haptics/HapticManager.h"
#include "presentation/sound/SoundFacade.h"
#include "ride/controllers/ControllerTime.h"

using namespace engine;
using namespace GameDefines;

namespace {

using EffectTypes = std::vector<Module::EEffectType>;

constexpr float BULLET_HIT_TIME_SCALE = 0.1f;
constexpr float BULLET_HIT_SLOW_SECONDS = 0.6f;

/// The effects of cards replace the standard one.
EffectTypes OrStandard(EffectTypes types) {
    // Guarantees at least one type, so a hit or swipe without card effects still shows something.
    if (types.empty()) types.push_back(Module::EEffectType::STANDARD);
    return types;
}

// A bullet has its own effect whatever the cards say. The three melee kinds share one list, and
// damage not named here gives an empty list, which OrStandard turns into STANDARD.
EffectTypes ImpactTypes(const ModuleData& cards, int damageType) {
    switch (damageType) {
        case eDamageTypeCore::BULLET: return {Module::EEffectType::BULLET};
        case eDamageTypeProject::BLADE_MELEE:
        case eDamageTypeProject::COLD_MELEE:
        case eDamageTypeProject::FIRE_MELEE: return cards._impactEffectTypeMelee;
        case eDamageTypeProject::BLADE_RANGED: return cards._impactEffectTypeRanged;
        default: return {};
    }
}

void DramatiseBulletHit(Vector3 position) {
    if (const auto time = ControllerTime::_pInstance()) time->SlowTime(BULLET_HIT_TIME_SCALE, BULLET_HIT_SLOW_SECONDS);
    if (const auto sound = SoundFacade::_pInstance())
        sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_IMPACT_BLASTER, position);
    HapticManager::DoHaptic(eHapticType::MEDIUM_IMPACT);
}

}  // namespace

void HandlerPooledPfx::LookUpPfxForLocation(const std::string& poolName, Ref<SceneObject> parent, bool duplicate) {
    // A missing marker and a name that matches no pool end the same way: nothing is shown and no
    // object is taken.
    const auto pool = parent ? TryParseEnum<ePooledObjects>(poolName) : std::nullopt;
    // Without duplicate, an effect from the same pool that is still listed blocks a new one, on
    // whichever marker it hangs.
    if (!pool || (!duplicate && std::ranges::count(_activeEffects, *pool, &PooledEffect::_pool) > 0)) return;
    const Ref<SceneObject> object = ObjectPoolProject::GetObjectFromPool(*pool);
    if (!object) return;

    object->SetParent(parent, false);
    object->SetLocalPosition(Vector3::Zero());
    object->SetLocalRotation(Quaternion::Identity());
    object->SetActive(true);
    const auto effect = object->GetComponentInChildren<ParticleSystem>();
    if (effect) effect->Play();
    // Recorded even when no particle system was found, because the object still has to go back to
    // the pool.
    _activeEffects.push_back({*pool, effect, object});
}

template <class Condition>
void HandlerPooledPfx::ReturnEffectsIf(Condition condition) {
    // Testing and returning happen in one pass: erase_if asks about each entry once, so no object
    // is returned twice. An entry whose object is already gone is dropped without troubling the
    // pool.
    std::erase_if(_activeEffects, [&](const PooledEffect& entry) {
        if (!entry._object) return true;
        if (!condition(entry)) return false;
        ObjectPoolProject::ReturnObjectToPool(entry._pool, entry._object);
        return true;
    });
}

void HandlerPooledPfx::Update() {
    // An entry without a particle system can never count as finished, so it stays until
    // ReturnAllEffects or a matching ExtinguishEffect. A looping effect likewise stays while it
    // plays.
    ReturnEffectsIf([](const PooledEffect& entry) { return entry._effect && !entry._effect->IsPlaying(); });
}

void HandlerPooledPfx::ReturnAllEffects() {
    ReturnEffectsIf([](const PooledEffect&) { return true; });
}

void HandlerImpact::Describe(Type<HandlerImpact>& type) {
    type.Field("_left", &HandlerImpact::_left)
        .Field("_right", &HandlerImpact::_right)
        .Field("_front", &HandlerImpact::_front)
        .Field("_back", &HandlerImpact::_back);
}

void HandlerImpact::FireEffect(Vector3 normal, int damageType, bool isPlayer) {
    if (!_owner) return;
    EffectTypes types;
    // Card effects and the bullet drama are for hits on enemies. A hit on the player, or a ride
    // without card bonuses, leaves the list empty and so shows the standard effect.
    if (const ModuleData* cards = isPlayer ? nullptr : CardBonuses()) {
        types = ImpactTypes(*cards, damageType);
        if (damageType == eDamageTypeCore::BULLET) DramatiseBulletHit(_owner->_pPosition());
    }
    _location = LocationFacing(normal);
    const Ref<SceneObject> marker = MarkerAt(_location);
    // Duplicates are allowed, so quick hits overlap instead of the second one being lost.
    for (const auto type : OrStandard(types)) LookUpPfxForLocation(POOL_NAME_PREFIX + EnumName(type), marker, true);
}

HandlerImpact::eLocationImpact HandlerImpact::LocationFacing(Vector3 normal) const {
    const float ahead = Dot(normal, _owner->_pForward());
    if (ahead > DOTPROD_FRONT_BACK_EFFERCTS) return eLocationImpact::BACK;
    if (ahead < -DOTPROD_FRONT_BACK_EFFERCTS) return eLocationImpact::FRONT;
    return Dot(normal, _owner->_pRight()) < 0 ? eLocationImpact::LEFT : eLocationImpact::RIGHT;
}

// A marker not set in the template comes back empty, and LookUpPfxForLocation then shows nothing.
Ref<SceneObject> HandlerImpact::MarkerAt(eLocationImpact location) const {
    switch (location) {
        case eLocationImpact::LEFT: return _left;
        case eLocationImpact::RIGHT: return _right;
        case eLocationImpact::FRONT: return _front;
        case eLocationImpact::BACK: return _back;
    }
    return {};
}

void HandlerSwipe::Describe(Type<HandlerSwipe>& type) {
    type.Field("_left", &HandlerSwipe::_left).Field("_right", &HandlerSwipe::_right);
}

void HandlerSwipe::FireEffect(int side, bool isPlayer) {
    // The reverse of HandlerImpact: here the cards count only when the player is the one swinging.
    const ModuleData* cards = isPlayer ? CardBonuses() : nullptr;
    const EffectTypes types = OrStandard(cards ? cards->_swipeEffectType : EffectTypes());
    // Zero counts as right: -1 gives LEFT, while 0 and 1 give RIGHT.
    _location = side < 0 ? eLocationSwipe::LEFT : eLocationSwipe::RIGHT;
    const bool onLeft = _location != eLocationSwipe::RIGHT;
    const bool onRight = _location != eLocationSwipe::LEFT;
    for (const auto type : types) {
        const std::string poolName = POOL_NAME_PREFIX + EnumName(type);
        // Left and right swipes come from separate pools. Only the left name carries a suffix, so
        // the plain name is the right-hand effect.
        if (onLeft) LookUpPfxForLocation(poolName + POOL_NAME_SUFFIX_LEFT, _left, true);
        if (onRight) LookUpPfxForLocation(poolName, _right, true);
    }
    const Ref<SceneObject> marker = _location == eLocationSwipe::LEFT ? _left : _right;

    // Tested once for the whole list, so a swipe with several effects sounds once. A list with
    // neither of these types makes no sound here.
    if (CollectionExtensions::Contains(types, Module::EEffectType::STANDARD) ||
        CollectionExtensions::Contains(types, Module::EEffectType::VIRUS)) {
        if (const auto sound = SoundFacade::_pInstance())
            sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_WEAPON_SWORD, marker);
    }
}

void HandlerPawnletStateFx::Describe(Type<HandlerPawnletStateFx>& type) {
    type.Field("_head", &HandlerPawnletStateFx::_head);
}

void HandlerPawnletStateFx::FireEffect(ePawnletState state) {
    // A state lasts, so asking for it again while its effect is still listed adds nothing.
    LookUpPfxForLocation(POOL_NAME_PREFIX + EnumName(state), _head, false);
}

void HandlerPawnletStateFx::ExtinguishEffect(ePawnletState state) {
    // Finds the effect by the end of its pool name, because FireEffect built that name as prefix
    // plus state. A new state's name must therefore not be the ending of another's, or both
    // effects would go out together.
    ReturnEffectsIf([state](const PooledEffect& entry) { return EnumName(entry._pool).ends_with(EnumName(state)); });
}

void HandlerPickup::Describe(Type<HandlerPickup>& type) { type.Field("_back", &HandlerPickup::_back); }

void HandlerPickup::FireEffect(ePickUpType typeOfPickup) {
    // Each pickup gets its own effect, even when one of the same type is still playing.
    LookUpPfxForLocation(POOL_NAME_PREFIX + EnumName(typeOfPickup), _back, true);
}
