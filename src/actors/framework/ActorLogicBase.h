/// An actor's life: health, damage and death, its brain and movement system, its squad and its children.
#pragma once

#include <memory>

#include "actors/framework/ActorComponent.h"
#include "actors/framework/ActorEnums.h"
#include "engine/base/Event.h"

class BrainActorBase;
class MovementSystemBase;
class SquadBase;

namespace TavrinActor {

/// The brain and the movement system are made from class names in data. Their classes offer
/// `Constructor<BrainActorBase, Ref<ActorLogicBase>, const DataBlueprint*>` and
/// `Constructor<MovementSystemBase, Ref<ActorLogicBase>>`.
class ActorLogicBase : public ActorComponent {
public:
    static constexpr const char* BPPARAM_BRAIN_BLUEPRINT = "BrainBlueprint";
    static constexpr const char* BPPARAM_BRAIN_CLASSNAME = "BrainClassName";
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicBase - ";
    static constexpr float DEBUG_SPHERE_RADIUS = 0.25f;

    using DOnDeath = engine::Event<engine::Ref<ActorLogicBase>>;
    using DOnTakeDamage = engine::Event<engine::Ref<ActorLogicBase>, float>;
    using DOnTakeDamageStatic = engine::Event<int, float, eAllegiance>;
    using DOnDeathStatic = engine::Event<engine::Ref<ActorLogicBase>, int>;

    static void Describe(engine::Type<ActorLogicBase>& type);

    ActorLogicBase();
    ~ActorLogicBase() override;

    /// The actor's id, the amount and the actor's side. Not raised for the fatal hit.
    static DOnTakeDamageStatic& _OnTakeDamageAnyActor();
    /// Who died and the id of who killed them. Not raised for a quiet death.
    static DOnDeathStatic& _OnDeathAnyActor();

    int _pIdActor() const;
    virtual bool _pIsPlayer() const { return _isPlayer; }
    virtual void _pIsPlayer(bool value) { _isPlayer = value; }
    /// An inactive actor, such as one in its pool, is not alive.
    virtual bool _pIsAlive() const { return _alive && Owner()->IsActiveInHierarchy(); }
    virtual void _pIsAlive(bool value) { _alive = value; }
    virtual bool _pIsDead() const { return !_pIsAlive(); }
    virtual bool _pIsTargetable() const { return false; }
    virtual bool _pHasMovedThisFrame() const { return _pPosition() != _actorLastPos; }
    bool _pIsChild() const { return _isChildActor; }
    bool _pIsInUse() const { return _inUse; }
    bool _pHasChildrenActors() const { return !_childrenActors.empty(); }
    bool _pIsLocalActor() const;
    bool _pIsInCameraViewPart() const;
    bool _pIsInCameraViewFull() const;

    virtual float _pHealth() const { return _healthCurrent; }
    virtual void _pHealth(float value);
    /// Negative for an actor that cannot be hurt.
    virtual float _pHealthMax() const;
    float _pHealthNormalised() const { return _pHealth() / _pHealthMax(); }

    /// Where others aim.
    engine::Vector3 _pTargetPos() const { return _targetMarker ? _targetMarker->Position() : _pPosition(); }
    engine::Quaternion _pTargetRot() const { return (_targetMarker ? _targetMarker : Owner())->Rotation(); }
    virtual engine::Vector3 _pLookOrigin() const { return _lookOrigin ? _lookOrigin->Position() : _pTargetPos(); }

    BrainActorBase* _pBrain() const { return _brain.get(); }
    MovementSystemBase* _pMovementSystem() const { return _movementSystem.get(); }
    bool _pHasTarget() const;
    bool _pHasTargetValid() const;
    virtual eAllegiance _pAllegiance() const;
    bool _pIsMemberOfSquad() const { return static_cast<bool>(_squad); }
    engine::Ref<SquadBase> _pSquad() const { return _squad; }
    /// Leaves the present squad first.
    void _pSquad(engine::Ref<SquadBase> squad);
    /// Refills the Data's fields. The brain and the movement system stay those of the template's own blueprint.
    void _pDataBlueprint(const DataBlueprint* blueprint);

    /// Begins a life: at start, and whenever the actor leaves its pool.
    virtual void InitialiseActor();
    /// Takes the actor out of the ride, dead or alive.
    void ReturnActor();
    virtual void TakeDamage(float amount, engine::Vector3 pos, engine::Vector3 normal, int damagerActorId, bool quiet,
                            int damageType);
    /// Runs once a life.
    virtual void OnDeath(bool quiet, int damageType, int killerId);
    virtual void RegisterChildActor(engine::Ref<ActorLogicBase> child);
    virtual void Teleport(engine::Vector3 position, engine::Vector3 direction);
    virtual void StopAllMovement() {}
    virtual void IssueMoveOrder(engine::Vector3 /*position*/, float /*speedNorm*/) {}

    DOnDeath _OnDeath;
    DOnTakeDamage _OnTakeDamageSpecificActor;

    // Switches for debug drawing.
    bool _renderDebugInfoActor = false;
    bool _renderDebugInfoBrain = false;
    bool _renderDebugInfoBehaviours = false;
    bool _renderDebugInfoKnowledge = false;
    bool _renderDebugInfoMoves = false;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnFixedStep() override;
    void OnLateFrame() override;

    virtual void DisposeOfActorObject();
    virtual void NotifySpawnControllerOfDeathOrDespawn() {}
    virtual void CreateBrainForActorTypeClass();
    virtual void CreateMovementSystemForActorTypeClass();

    engine::Ref<engine::SceneObject> _targetMarker;
    engine::Ref<engine::SceneObject> _lookOrigin;
    engine::Ref<SquadBase> _initialSquad;

    bool _isPlayer = false;
    bool _alive = true;
    bool _inUse = true;
    bool _isChildActor = false;
    float _healthCurrent = 0;
    engine::Ref<SquadBase> _squad;
    std::unique_ptr<BrainActorBase> _brain;
    std::unique_ptr<MovementSystemBase> _movementSystem;
    std::vector<engine::Ref<ActorLogicBase>> _childrenActors;
    engine::Ref<ActorDataBase> _actorData;
    engine::Ref<ActorVisualBase> _actorVis;
    engine::Ref<ActorMessagesBase> _actorMsgs;
};

}  // namespace TavrinActor
