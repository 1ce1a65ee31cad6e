/*
 * Keeps a list of members and a list of targets, tied together by actor ids: a member names its
 * target, and a target counts its targeters. IssueBestTargetFromCollection drives the sharing
 * through RemoveTargeter and AddTargeter, which keep the counts in step. A target enters the list
 * with its first targeter and leaves with its last. The fixed step refreshes the visibility flags
 * and drops actors that are dead or gone. Attacking is a separate flag on the member, counted
 * afresh whenever CanBeAttacked is asked.
 */
#include "ai/squads/SquadBase.h"

#include <algorithm>

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorLogicBase.h"
#include "ai/knowledge/Knowledge.h"
#include "engine/reflection/Type.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

// Scans for the first record whose given field equals the id. The result points into the list
// itself, so it must not be kept across a change to that list. A const list gives a const pointer.
template <class Records, class Id>
auto FindById(Records& records, Id column, int idActor) -> decltype(records.data()) {
    const auto found = std::ranges::find(records, idActor, column);
    return found == records.end() ? nullptr : &*found;
}

bool IsIndividual(const SquadMember& member) { return member._memberActor && !member._memberActor->_pIsChild(); }

bool IsGone(Ref<ActorLogicBase> actor) { return !actor || !actor->_pIsAlive(); }

}  // namespace

void SquadBase::Describe(Type<SquadBase>& type) {
    type.Field("_maxTargetersPerTarget", &SquadBase::_maxTargetersPerTarget)
        .Field("_maxAttackersPerTarget", &SquadBase::_maxAttackersPerTarget)
        .Field("_renderDebugInfo", &SquadBase::_renderDebugInfo);
}

SquadBase::SquadBase() {
    _members.reserve(_cDefaultCapacity);
    _targets.reserve(_cDefaultCapacity);
}

const SquadMember* SquadBase::FindMember(int id) const { return FindById(_members, &SquadMember::_idActorMember, id); }
SquadMember* SquadBase::FindMember(int id) { return FindById(_members, &SquadMember::_idActorMember, id); }
const SquadTarget* SquadBase::FindTarget(int id) const { return FindById(_targets, &SquadTarget::_idActor, id); }
SquadTarget* SquadBase::FindTarget(int id) { return FindById(_targets, &SquadTarget::_idActor, id); }

void SquadBase::OnFixedStep() {
    UpdateVisibility();
    // Both loops run backwards because a removal erases the current record, and the indices still
    // to come stay valid.
    for (size_t i = _targets.size(); i-- > 0;) {
        if (IsGone(_targets[i]._targetActor) || _targets[i]._numTargeters == 0) RemoveTarget(_targets[i]._idActor);
    }
    for (size_t i = _members.size(); i-- > 0;) {
        if (IsGone(_members[i]._memberActor)) RemoveMember(_members[i]._idActorMember, false);
    }
    if (_renderDebugInfo) RenderDebugInfo();
}

void SquadBase::OnDestroy() {
    // With the targets gone first, RemoveTargeter has no count to lower. The loop then walks a
    // copy, since RemoveMember erases from the real list.
    _targets.clear();
    for (const SquadMember& member : SquadMembers(_members)) RemoveMember(member._idActorMember, true);
}

void SquadBase::UpdateVisibility() {
    // The flags for all start true and can only be cleared; those for any start false and can only
    // be set. A squad without individual members therefore has the first pair true and the second
    // false.
    _allMembersVisibleFull = _allMembersVisiblePart = true;
    _anyMembersVisibleFull = _anyMembersVisiblePart = false;
    for (const SquadMember& member : _members) {
        if (!IsIndividual(member)) continue;
        const bool full = member._memberActor->_pIsInCameraViewFull();
        const bool part = member._memberActor->_pIsInCameraViewPart();
        _allMembersVisibleFull &= full;
        _allMembersVisiblePart &= part;
        _anyMembersVisibleFull |= full;
        _anyMembersVisiblePart |= part;
    }
}

void SquadBase::RenderDebugInfo() const {
    for (const SquadMember& member : _members) {
        const Ref<ActorLogicBase> target = GetSquadTargetActor(member._idActorTarget);
        if (!target) continue;
        // The member's actor is used unchecked because OnFixedStep has just removed the members
        // whose actor is gone.
        Gizmos::DrawDebugLine(member._memberActor->_pTargetPos(), target->_pTargetPos(),
                              member._isAttacking ? Color::Red() : Color::Green(), Time::FixedStep());
    }
}

void SquadBase::AddMember(Ref<ActorLogicBase> actor) {
    if (!actor || IsMemberOfSquad(actor->_pIdActor()) || !CanMemberBeAddedToThisSquad(*actor)) return;
    actor->_pSquad(this);
    _members.push_back({._idActorMember = actor->_pIdActor(), ._memberActor = actor});
    OnNumMembersChanged(1);
}

void SquadBase::RemoveMember(int idActor, bool freeActorAsWell) {
    if (!IsMemberOfSquad(idActor)) return;
    // Must come before the erase: it needs the member's record to find the target and lower its
    // count.
    RemoveTargeter(idActor);
    // The record goes first, because the actor calls back here when it loses its squad.
    const Ref<ActorLogicBase> actor = GetSquadMemberActor(idActor);
    std::erase_if(_members, [&](const SquadMember& member) { return member._idActorMember == idActor; });
    if (actor) {
        actor->_pSquad(nullptr);
        if (freeActorAsWell) actor->OnDeath(true, GameDefines::eDamageTypeCore::DEFAULT, -1);
    }
    OnNumMembersChanged(-1);
}

void SquadBase::OnSquadMemberDeath(int idActor) {
    UpdateAttackStatus(idActor, false);
    // False keeps RemoveMember from calling OnDeath on an actor whose death is being reported.
    RemoveMember(idActor, false);
}

// Recounts the list instead of applying the change, so callers must edit the list first.
void SquadBase::OnNumMembersChanged(int /*change*/) {
    _numMembersTotal = static_cast<int>(_members.size());
    _numMembersIndividual = static_cast<int>(std::ranges::count_if(_members, IsIndividual));
}

Ref<ActorLogicBase> SquadBase::GetSquadMemberActor(int idActor) const {
    const SquadMember* member = FindMember(idActor);
    return member ? member->_memberActor : nullptr;
}

void SquadBase::GetMemberActorByIndex(int index, Ref<ActorLogicBase>& actor) const {
    actor = index >= 0 && index < _numMembersIndividual ? _members[index]._memberActor : nullptr;
}

void SquadBase::RestoreAllMemberHealth() {
    for (const SquadMember& member : _members) {
        if (const auto actor = member._memberActor) actor->_pHealth(actor->_pHealthMax());
    }
}

void SquadBase::DamageAllMembers(float amount, int damageType) {
    // Those who die leave the list.
    for (const SquadMember& member : SquadMembers(_members)) {
        if (!IsIndividual(member)) continue;
        ActorLogicBase& actor = *member._memberActor;
        actor.TakeDamage(amount, actor._pPosition(), Vector3::Up(), -1, false, damageType);
    }
}

int SquadBase::GetNearestSquadMember(Vector3 position, int idToIgnore) const {
    int nearest = -1;
    float least = Infinity;
    for (const SquadMember& member : _members) {
        if (!IsIndividual(member) || member._idActorMember == idToIgnore) continue;
        const float distanceSqrd = (member._memberActor->_pPosition() - position).LengthSquared();
        // Squared distances give the same order without a root. On a tie the earlier member stays.
        if (distanceSqrd < least) {
            least = distanceSqrd;
            nearest = member._idActorMember;
        }
    }
    return nearest;
}

Vector3 SquadBase::GetNearestSquadMemberPosition(Vector3 position, int idToIgnore) const {
    const Ref<ActorLogicBase> nearest = GetSquadMemberActor(GetNearestSquadMember(position, idToIgnore));
    return nearest ? nearest->_pPosition() : Vector3::Zero();
}

float SquadBase::GetDistanceToNearestSquadMember(Vector3 position, int& nearestId, int idToIgnore) const {
    return GetVectorToNearestSquadMember(position, nearestId, idToIgnore).Length();
}

Vector3 SquadBase::GetVectorToNearestSquadMember(Vector3 position, int& nearestId, int idToIgnore) const {
    // Without members nearestId is left as the caller set it; with members but none eligible it
    // becomes -1. A zero vector can also mean a member at that very position.
    if (!_pHasMembers()) return Vector3::Zero();
    nearestId = GetNearestSquadMember(position, idToIgnore);
    const Ref<ActorLogicBase> nearest = GetSquadMemberActor(nearestId);
    return nearest ? nearest->_pPosition() - position : Vector3::Zero();
}

Ref<ActorLogicBase> SquadBase::GetSquadTargetActor(int idActor) const {
    const SquadTarget* target = FindTarget(idActor);
    return target ? target->_targetActor : nullptr;
}

int SquadBase::IsMemberTargeting(int idActor) const {
    const SquadMember* member = FindMember(idActor);
    return member ? member->_idActorTarget : -1;
}

bool SquadBase::IsAnyMemberTargetingTarget(int targetIdActor) const {
    // Members without a target hold -1, so a search for -1 would match them.
    return targetIdActor != -1 && FindById(_members, &SquadMember::_idActorTarget, targetIdActor);
}

bool SquadBase::ShouldWeKickLowPriorityTargeter(int memberIdActor, int targetIdActor, float score, bool doIt,
                                                bool checkNumTargeters) {
    if (!IsMemberOfSquad(memberIdActor) || !IsTargetOfSquad(targetIdActor)) return false;
    if (checkNumTargeters && CanBeTargeted(targetIdActor, -1)) return false;
    SquadMember* weakest = nullptr;
    for (SquadMember& other : _members) {
        if (other._idActorMember == memberIdActor || other._idActorTarget != targetIdActor) continue;
        if (!weakest || other._targetScore < weakest->_targetScore) weakest = &other;
    }
    // The margin is inclusive: against a weakest score of 300, a score of 800 is enough and 799 is
    // not.
    if (!weakest || score - weakest->_targetScore < SCORE_KICK_THRESHOLD) return false;
    if (doIt) weakest->_waitingToKick = true;
    return true;
}

void SquadBase::AddTarget(Ref<ActorLogicBase> actor) {
    if (!actor || IsTargetOfSquad(actor->_pIdActor()) || !CanTargetBeAddedToThisSquad(*actor)) return;
    _targets.push_back({._idActor = actor->_pIdActor(), ._targetActor = actor});
    OnNumTargetsChanged();
}

void SquadBase::RemoveTarget(int idActor) {
    const auto matches = [&](const SquadTarget& target) { return target._idActor == idActor; };
    if (std::erase_if(_targets, matches) > 0) OnNumTargetsChanged();
}

bool SquadBase::CanBeTargeted(int targetIdActor, int targeterIdActor) const {
    if (!IsValidTarget(targetIdActor)) return false;
    const SquadTarget* target = FindTarget(targetIdActor);
    if (!target) return true;
    if (targeterIdActor != -1) {
        if (!IsMemberOfSquad(targeterIdActor)) return false;
        // A member already on the target holds a counted place, so a full target still accepts it.
        // With a limit of 2 and two targeters, those two get yes and a third member gets no.
        if (IsMemberTargeting(targeterIdActor) == targetIdActor) return true;
    }
    return target->_numTargeters < (_maxTargetersPerTarget < 0 ? _numMembersTotal : _maxTargetersPerTarget);
}

// Puts a member on a target, or only refreshes its score when it is already there. Nothing changes
// when the actor can't be found or the target has no free place.
void SquadBase::AddTargeter(int targeterIdActor, int targetIdActor, float score) {
    SquadMember* member = FindMember(targeterIdActor);
    Ref<ActorLogicBase> actor;
    if (!member || !ActorDataBase::FindActor(targetIdActor, actor) || !CanBeTargeted(targetIdActor, -1)) return;
    // The old target is left first, so its count drops and the member is treated as new to the
    // next one.
    if (member->_idActorTarget != targetIdActor) RemoveTargeter(targeterIdActor);

    const bool isNewTargeting = !member->_pHasTarget() || !IsTargetOfSquad(targetIdActor);
    if (isNewTargeting) AddTarget(actor);
    // Looked up only now, because the calls above can erase and add target records. None means
    // that the squad refused the actor.
    SquadTarget* target = FindTarget(targetIdActor);
    if (!target) return;

    member->_targetScore = score;
    if (std::exchange(member->_idActorTarget, targetIdActor) != targetIdActor) OnTargetersChanged();
    // Counting only new targeting keeps one member from being counted twice, and keeps the start
    // time when only the score changes.
    if (isNewTargeting) {
        target->IncrementNumTargeters();
        member->_targetingStartTime = Time::Now();
    }
}

void SquadBase::RemoveTargeter(int targeterIdActor) {
    SquadMember* member = FindMember(targeterIdActor);
    if (!member || !member->_pHasTarget()) return;
    if (SquadTarget* target = FindTarget(member->_idActorTarget)) {
        target->DecrementNumTargeters();
        // With two targeters, the first to leave lowers the count to 1 and the record stays; the
        // second lowers it to 0 and the record goes.
        if (target->_numTargeters == 0) RemoveTarget(target->_idActor);
    }
    member->_idActorTarget = -1;
    member->_targetingStartTime = 0;
    member->_targetScore = 0;
}

// Drops a lost or revoked target, holds on to a recent one, and otherwise walks the knowledge from
// the greatest threat down. It gives -1 for an unknown member or when nothing can be chosen.
int SquadBase::IssueBestTargetFromCollection(const std::vector<Knowledge>& knowledge, int idActorMember) {
    SquadMember* member = FindMember(idActorMember);
    if (!member) return -1;
    // A member pushed off its target chooses afresh, once.
    if (std::exchange(member->_waitingToKick, false)) RemoveTargeter(idActorMember);
    // RemoveTarget does not touch the members, so the id of a target that has died or left lingers
    // until it is cleared here.
    if (knowledge.empty() || !IsTargetOfSquad(member->_idActorTarget)) RemoveTargeter(idActorMember);
    // A target is held for at least 1.5 seconds, so that members do not flicker between targets.
    // One taken at 10.0 is kept at 11.0 and reconsidered at 12.0.
    if (member->_pHasTarget() && Time::Now() - member->_targetingStartTime < TIME_TARGETING_MIN) {
        return member->_idActorTarget;
    }

    // An actor that nobody else targets comes before one that must be shared.
    const Knowledge* choice = nullptr;
    for (const Knowledge& record : knowledge) {
        const SquadTarget* target = FindTarget(record._idActorTarget);
        // An actor off the target list has no targeters, so it ends the search, even in place of a
        // stronger shared choice. If the first record is shared and the second is free, the second
        // is chosen.
        if (!target) {
            choice = &record;
            break;
        }
        // A sole targeter keeps its target with a fresh score, unless a free actor of greater
        // threat came earlier in the list.
        if (target->_numTargeters <= 1 && member->_idActorTarget == target->_idActor) {
            member->_targetScore = record._threatValue;
            return target->_idActor;
        }
        // Nobody is pushed off while choosing: the answer is only advice.
        ShouldWeKickLowPriorityTargeter(idActorMember, target->_idActor, record._threatValue, false, false);
        // Only the first target with room, and so the strongest, is remembered while the search
        // goes on for a free one.
        if (!choice && CanBeTargeted(target->_idActor, idActorMember)) choice = &record;
    }
    if (!choice) {
        RemoveTargeter(idActorMember);
        return -1;
    }
    AddTargeter(idActorMember, choice->_idActorTarget, choice->_threatValue);
    return choice->_idActorTarget;
}

bool SquadBase::IsValidAttack(int targetIdActor, int targeterIdActor) const {
    return IsValidTarget(targetIdActor) && IsTargetOfSquad(targetIdActor) &&
           (targeterIdActor == -1 || IsMemberTargeting(targeterIdActor) == targetIdActor);
}

// The attack flag names no target, so it counts against whichever target the member has now. Dead
// members give up their place.
bool SquadBase::IsAttacking(const SquadMember& member, int targetIdActor) {
    return member._isAttacking && member._idActorTarget == targetIdActor && member._memberActor &&
           !member._memberActor->_pIsDead();
}

bool SquadBase::CanBeAttacked(int targetIdActor, int targeterIdActor) const {
    const auto isAttacker = [&](const SquadMember& member) { return IsAttacking(member, targetIdActor); };
    // The asking member is counted too once its flag is set, so ask before UpdateAttackStatus sets
    // it. With the default limit of 1, one attacker closes the target to the others.
    return IsValidAttack(targetIdActor, targeterIdActor) &&
           std::ranges::count_if(_members, isAttacker) < _maxAttackersPerTarget;
}

void SquadBase::UpdateAttackStatus(int idActor, bool attacking) {
    if (SquadMember* member = FindMember(idActor)) member->_isAttacking = attacking;
}
