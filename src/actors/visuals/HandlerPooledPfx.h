/// The handlers that borrow particle effects from their pools and show them on a bike or its rider.
#pragma once

#include <string>
#include <vector>

#include "core/pools/PooledObjects.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector.h"

namespace engine {
class ParticleSystem;
class SceneObject;
template <class T>
class Type;
}  // namespace engine
namespace GameDefines {
enum class ePawnletState;
enum class ePickUpType;
}  // namespace GameDefines
class ActorVisualBike;

class HandlerPooledPfx {
public:
    void _pOwner(engine::Ref<ActorVisualBike> owner) { _owner = owner; }

    /// Gives back the effects that have finished.
    void Update();
    /// Gives back every effect, so that none is left on an owner that goes to its pool.
    void ReturnAllEffects();

protected:
    struct PooledEffect {
        ePooledObjects _pool;
        engine::Ref<engine::ParticleSystem> _effect;
        engine::Ref<engine::SceneObject> _object;
    };

    void LookUpPfxForLocation(const std::string& poolName, engine::Ref<engine::SceneObject> parent, bool duplicate);
    template <class Condition>
    void ReturnEffectsIf(Condition condition);

    engine::Ref<ActorVisualBike> _owner;

private:
    std::vector<PooledEffect> _activeEffects;
};

class HandlerImpact : public HandlerPooledPfx {
public:
    static constexpr const char* POOL_NAME_PREFIX = "PFX_IMPACT_";
    static constexpr float DOTPROD_FRONT_BACK_EFFERCTS = 0.8f;

    static void Describe(engine::Type<HandlerImpact>& type);

    enum class eLocationImpact { LEFT, RIGHT, FRONT, BACK };

    void FireEffect(engine::Vector3 normal, int damageType, bool isPlayer);

private:
    eLocationImpact LocationFacing(engine::Vector3 normal) const;
    engine::Ref<engine::SceneObject> MarkerAt(eLocationImpact location) const;

    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _right;
    engine::Ref<engine::SceneObject> _front;
    engine::Ref<engine::SceneObject> _back;
    /// Where the last hit landed.
    eLocationImpact _location = eLocationImpact::LEFT;
};

class HandlerSwipe : public HandlerPooledPfx {
public:
    static constexpr const char* POOL_NAME_PREFIX = "PFX_SWIPE_";
    static constexpr const char* POOL_NAME_SUFFIX_LEFT = "_LEFT";

    static void Describe(engine::Type<HandlerSwipe>& type);

    enum class eLocationSwipe { RIGHT, LEFT, BOTH };

    /// A negative side is the left.
    void FireEffect(int side, bool isPlayer);

private:
    engine::Ref<engine::SceneObject> _left;
    engine::Ref<engine::SceneObject> _right;
    /// The side of the last swipe.
    eLocationSwipe _location = eLocationSwipe::RIGHT;
};

class HandlerPawnletStateFx : public HandlerPooledPfx {
public:
    static constexpr const char* POOL_NAME_PREFIX = "PFX_PAWNLETSTATE_";

    static void Describe(engine::Type<HandlerPawnletStateFx>& type);

    /// Does nothing while that state's effect already shows.
    void FireEffect(GameDefines::ePawnletState state);
    void ExtinguishEffect(GameDefines::ePawnletState state);

private:
    engine::Ref<engine::SceneObject> _head;
};

class HandlerPickup : public HandlerPooledPfx {
public:
    static constexpr const char* POOL_NAME_PREFIX = "PFX_PICKUP_";

    static void Describe(engine::Type<HandlerPickup>& type);

    void FireEffect(GameDefines::ePickUpType typeOfPickup);

private:
    engine::Ref<engine::SceneObject> _back;
};
