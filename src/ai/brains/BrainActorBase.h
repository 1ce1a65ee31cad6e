/// The decision maker of one actor: four stacks of behaviours, of which the tops run, and a target.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "actors/framework/ActorEnums.h"
#include "ai/behaviours/BehaviourIds.h"
#include "ai/knowledge/TargetInfo.h"

class BehaveBase;
class Knowledge;
class PathNodeGroup;
struct VcsInfo;

namespace engine {
template <class T>
class Type;
}
namespace KnowledgeSystem {
class KnowledgeSystemBase;
}

/// Its actor makes it, by the class name in the brain's blueprint, and steps it while alive.
class BrainActorBase : public engine::Object {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "BrainActorBase - ";
    static constexpr const char* BPPARAM_ARRIVAL_RANGE = "RangeArrival";
    static constexpr const char* BPPARAM_KNOWLEDGE_SYS = "KnowledgeSystem";
    static constexpr const char* BPPARAM_BEHAVE_DEFAULT_ROOT = "Behave_Root";
    static constexpr const char* BPPARAM_BEHAVE_DEFAULT_MOVE = "Behave_Move";
    static constexpr const char* BPPARAM_BEHAVE_DEFAULT_ATTACK = "Behave_Attack";
    static constexpr const char* BPPARAM_BEHAVE_DEFAULT_MISC = "Behave_Misc";

    // What RequestAttack takes.
    static constexpr int ATTACK_ID_NONE = 0;
    static constexpr int ATTACK_ID_MELEE = 1;
    static constexpr int ATTACK_ID_RANGED = 2;

    static void Describe(engine::Type<BrainActorBase>& type);

    BrainActorBase(engine::Ref<ActorLogicBase> actorOwner, const DataBlueprint* bp);
    ~BrainActorBase() override;

    engine::Ref<ActorLogicBase> _pOwnerActor() const { return _ownerActor; }
    virtual eAllegiance _pAllegiance() const { return _allegiance; }
    virtual void _pAllegiance(eAllegiance value) { _allegiance = value; }
    virtual bool _pHasAttacksRanged() const { return false; }
    virtual bool _pHasAttacksMelee() const { return false; }
    virtual float _pSpeedNormalised() const;
    bool _pIsMoving() const;

    // The owner's pose at the last fixed step.
    engine::Vector3 _pOurPos() const { return _ourPos; }
    engine::Vector3 _pOurTargetPos() const { return _ourTargetPos; }
    engine::Vector3 _pOurForward() const { return _ourForward; }

    float _pArrivalRange() const { return _arrivalRange; }
    void _pArrivalRange(float value) { _arrivalRange = value; }
    engine::Vector3 _pDestinationPos() const { return _destinationPos; }
    void _pDestinationPos(engine::Vector3 value) { _destinationPos = value; }
    engine::Vector3 _pHomePosition() const { return _homePosition; }
    void _pHomePosition(engine::Vector3 value) { _homePosition = value; }
    virtual bool _pIsAtCurrentDestination() const { return _isAtDestination; }

    int _pIdActorBestTarget() const { return _idActorBestTarget; }
    void _pIdActorBestTarget(int idActor);
    TargetInfo _pTargetInfo() const { return _targetInfo; }
    bool _pHasTarget() const { return _idActorBestTarget != -1 && _targetInfo._actorTarget; }
    virtual bool _pHasTargetValid() const { return _pHasTarget() && _ownerActor; }

    /// Begins a life.
    virtual void Initialise();
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnOwnerDeath();
    /// For when the actor is destroyed.
    void Kill();
    void ShutDown();

    /// None when that behaviour already runs, or cannot be made. NONE clears the stack and USE_DEFAULT reverts it.
    BehaveBase* PushBehaviour(int behaviour, eBType type, bool replace);
    BehaveBase* PushBehaviour(BehaveBase* behaviour, eBType type, bool replace);
    /// Does nothing unless that behaviour is on top.
    void PopBehaviour(int behaviour, eBType type);
    /// Clears the whole stack.
    void RemoveBehaviour(eBType type);
    void RevertToDefaultBehaviours(eBType type);
    int GetCurrentBehaviourIdFromType(eBType type) const;
    BehaveBase* GetCurrentBehaviourOfType(eBType type) const;
    BehaveBase* _pMoveBehaviour() const { return GetCurrentBehaviourOfType(eBType::MOVE); }
    virtual int GetBehaviourEnumFromNameString(std::string_view name) const;
    /// For the pool alone.
    virtual void CreateBehaviour(int behaviour, std::unique_ptr<BehaveBase>& slot) const;

    /// Kept for the end of this frame's update.
    virtual void RequestAttack(int attackId) { _attackRequested = attackId; }
    virtual void IssueMoveOrder(engine::Vector3 dest, float speedNorm);
    void StopAllMovement(bool force = false);
    virtual float ScoreKnowledgeBrainSpecific(Knowledge& /*knowledge*/) { return 0; }

    // Scripted walks through a network of path nodes.
    VcsInfo* _pVcsInfo() const { return _vcsInfo.get(); }
    bool VogonConstructorScriptEnter(engine::Ref<PathNodeGroup> group);
    bool VogonConstructorScriptPushBehaviour(int vcsBehave, bool replace);
    void VogonConstructorScriptExit();

protected:
    bool _pAttackRequested() const { return _attackRequested != ATTACK_ID_NONE; }

    virtual void InitialiseBehaviours();
    virtual void PopulateDataFromBlurprint();
    virtual void CreateAndInitialiseKnowledge();
    virtual void UpdateDefaultLookDirection();
    virtual void UpdateAttacks() { _attackRequested = ATTACK_ID_NONE; }
    /// For constructors: gives up an owner of the wrong class, which leaves the brain inert.
    void RequireOwner(bool isOfRightClass, const char* logPrefix);

    engine::Ref<ActorLogicBase> _ownerActor;
    const DataBlueprint* _blueprint = nullptr;
    bool _shouldUpdate = false;
    int _attackRequested = ATTACK_ID_NONE;
    engine::Vector3 _ourPos;
    engine::Vector3 _ourTargetPos;
    engine::Vector3 _ourForward;
    engine::Vector3 _destinationPos;

private:
    static constexpr size_t NUM_STACKS = static_cast<size_t>(eBType::NUM_BTYPE);

    void UpdateArrival();
    void UpdateTarget();
    void UpdateTargetInfo();
    void StepTopBehaviours(void (BehaveBase::*step)());
    bool CanPushOn(eBType type, const std::string& behaviourText) const;
    /// Shuts the entry down and hands it back to the pool.
    void Release(BehaveBase* behaviour, eBType type);
    /// NUM_BTYPE when no stack has it on top.
    eBType FindStackRunning(int behaviour) const;

    eAllegiance _allegiance = eAllegiance::NEUTRAL;
    std::array<std::vector<BehaveBase*>, NUM_STACKS> _behaviour;  // borrowed from the pool; the top comes first
    std::array<int, NUM_STACKS> _defaultBehaviours{};
    bool _hasStacks = false;

    std::string _knowledgeSysClassName;
    std::unique_ptr<KnowledgeSystem::KnowledgeSystemBase> _knowledgeSystem;
    int _idActorBestTarget = -1;
    TargetInfo _targetInfo;
    bool _hadTarget = false;

    float _arrivalRange = 0;
    bool _isAtDestination = false;
    engine::Vector3 _homePosition;
    std::unique_ptr<VcsInfo> _vcsInfo;
};
