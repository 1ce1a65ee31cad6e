/// Actors that fight together: it shares out their targets and limits how many attack at once.
#pragma once

#include "ai/squads/SquadRecords.h"
#include "engine/scene/Component.h"

class Knowledge;

/// Ids that are not those of members or targets are ignored. The searches skip child actors.
class SquadBase : public engine::Component {
public:
    static constexpr float TIME_TARGETING_MIN = 1.5f;
    /// How much more a member must score a full target than its weakest targeter to push that one off.
    static constexpr float SCORE_KICK_THRESHOLD = 500;
    static constexpr int _cDefaultCapacity = 15;

    static void Describe(engine::Type<SquadBase>& type);

    SquadBase();

    int _pNumMembersTotal() const { return _numMembersTotal; }
    /// Without child actors.
    int _pNumMembers() const { return _numMembersIndividual; }
    bool _pHasMembers() const { return _numMembersIndividual != 0; }
    int _pNumTargets() const { return static_cast<int>(_targets.size()); }
    /// Negative for as many as there are members.
    int _pMaxTargetersPerTarget() const { return _maxTargetersPerTarget; }
    void _pMaxTargetersPerTarget(int value) { _maxTargetersPerTarget = value; }
    bool _pAnyMembersVisiblePart() const { return _anyMembersVisiblePart; }
    bool _pAnyMembersVisibleFull() const { return _anyMembersVisibleFull; }
    bool _pAllMembersVisiblePart() const { return _allMembersVisiblePart; }
    bool _pAllMembersVisibleFull() const { return _allMembersVisibleFull; }

    virtual void AddMember(engine::Ref<ActorLogicBase> actor);
    /// Freeing an actor lets it die quietly.
    virtual void RemoveMember(int idActor, bool freeActorAsWell);
    virtual void OnSquadMemberDeath(int idActor);
    virtual void OnSquadMemberTakeDamage(int /*idActor*/, float& /*amount*/) {}
    bool IsMemberOfSquad(int idActor) const { return FindMember(idActor); }
    engine::Ref<ActorLogicBase> GetSquadMemberActor(int idActor) const;
    void GetMemberActorByIndex(int index, engine::Ref<ActorLogicBase>& actor) const;
    void RestoreAllMemberHealth();
    void DamageAllMembers(float amount, int damageType);

    /// -1 when there is none, and then the others give zero.
    int GetNearestSquadMember(engine::Vector3 position, int idToIgnore) const;
    engine::Vector3 GetNearestSquadMemberPosition(engine::Vector3 position, int idToIgnore) const;
    float GetDistanceToNearestSquadMember(engine::Vector3 position, int& nearestId, int idToIgnore) const;
    engine::Vector3 GetVectorToNearestSquadMember(engine::Vector3 position, int& nearestId, int idToIgnore) const;

    bool IsTargetOfSquad(int idActor) const { return FindTarget(idActor); }
    engine::Ref<ActorLogicBase> GetSquadTargetActor(int idActor) const;
    /// The id of the member's target, or -1.
    int IsMemberTargeting(int idActor) const;
    bool IsAnyMemberTargetingTarget(int targetIdActor) const;
    /// Whether the member, scoring the target so, should push the target's weakest targeter off it; with doIt that
    /// targeter is flagged `_waitingToKick` and drops its target when it next chooses. With checkNumTargeters the
    /// answer is no while the target still has room for another targeter.
    bool ShouldWeKickLowPriorityTargeter(int memberIdActor, int targetIdActor, float score, bool doIt,
                                         bool checkNumTargeters);
    /// The targeter may be -1.
    virtual bool CanBeTargeted(int targetIdActor, int targeterIdActor) const;
    /// Chooses the member's target among what it knows, which is sorted with the greatest threat first.
    virtual int IssueBestTargetFromCollection(const std::vector<Knowledge>& knowledge, int idActorMember);

    virtual bool CanBeAttacked(int targetIdActor, int targeterIdActor) const;
    void UpdateAttackStatus(int idActor, bool attacking);

protected:
    void OnFixedStep() override;
    void OnDestroy() override;

    virtual bool CanMemberBeAddedToThisSquad(const ActorLogicBase& actor) const = 0;
    virtual bool CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const = 0;
    virtual bool IsValidTarget(int idActor) const = 0;
    virtual void OnNumMembersChanged(int change);
    virtual void OnNumTargetsChanged() {}
    virtual void OnTargetersChanged() {}

    /// Whether the two ids make an attack thinkable, whoever else is attacking.
    bool IsValidAttack(int targetIdActor, int targeterIdActor) const;
    static bool IsAttacking(const SquadMember& member, int targetIdActor);

    int _maxTargetersPerTarget = 15;
    SquadMembers _members;
    SquadTargets _targets;

private:
    const SquadMember* FindMember(int idActor) const;
    SquadMember* FindMember(int idActor);
    const SquadTarget* FindTarget(int idActor) const;
    SquadTarget* FindTarget(int idActor);

    void AddTarget(engine::Ref<ActorLogicBase> actor);
    void RemoveTarget(int idActor);
    void AddTargeter(int targeterIdActor, int targetIdActor, float score);
    void RemoveTargeter(int targeterIdActor);
    void UpdateVisibility();
    void RenderDebugInfo() const;

    int _maxAttackersPerTarget = 1;
    bool _renderDebugInfo = false;
    int _numMembersTotal = 0;
    int _numMembersIndividual = 0;
    bool _anyMembersVisiblePart = false;
    bool _anyMembersVisibleFull = false;
    bool _allMembersVisiblePart = false;
    bool _allMembersVisibleFull = false;
};
