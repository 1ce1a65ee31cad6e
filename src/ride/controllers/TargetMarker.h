/// The reticle that flies to the enemy at which the player could throw a star.
#pragma once

#include <limits>

#include "actors/framework/ActorFwd.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

class ActorLogicBike;
class BrainBike;
class WeaponRanged;

class TargetMarker : public engine::Component {
public:
    static void Describe(engine::Type<TargetMarker>& type);

    static engine::Ref<TargetMarker> _pInstance();
    /// Raised as the reticle arrives on its target.
    static engine::Event<>& _OnTargetLock();

    bool _pInUse() const { return _inUse; }
    engine::Ref<ActorLogicBase> _pTarget() const { return _target; }
    void _pOwner(engine::Ref<ActorLogicBike> owner) { _owner = owner; }
    engine::Ref<BrainBike> _pBrain() const;

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void UpdateInUse();
    void UpdateWaitingForUse();
    bool OwnerCanThrow() const;
    /// Takes the brain's target, and says whether a star could reach it.
    bool AcquireTarget();
    void FlyTowards(engine::Vector3 point);

    engine::Ref<engine::SceneObject> _transTargetHolder;

    engine::Ref<ActorLogicBike> _owner;
    engine::Ref<WeaponRanged> _weapon;
    engine::Ref<ActorLogicBase> _target;
    bool _inUse = false;
    float _distToTargetWasSqrd = std::numeric_limits<float>::max();
};
