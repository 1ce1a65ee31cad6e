/*
 * Fits the squad to bikers with a current tactic, a cap on engaging bikes, and separate attack
 * permits for melee and the rest. Changes in membership do not reach the tactic at once: they
 * start a timer, and OnFrame passes on both lists when it runs out. The regions that the tactic
 * gives its members decide which permits an attack uses. A spawn into a full squad is paid for by
 * sending a weaker bike away.
 */
#include "ai/squads/SquadBikers.h"

#include <algorithm>

#include "actors/bike/ActorLogicBike.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"
#include "ride/ControllerGameFeatures.h"

using namespace engine;

namespace {

struct SquadEvents {
    Event<> _OnSquadFull;
};

}  // namespace

void SquadBikers::Describe(Type<SquadBikers>& type) {
    type.Base<SquadBase>()
        .Field("_attackersMelee", &SquadBikers::_attackersMelee)
        .Field("_attackersRanged", &SquadBikers::_attackersRanged);
}

Event<>& SquadBikers::_OnSquadFull() { return Global<SquadEvents>()._OnSquadFull; }

void SquadBikers::TriggerMemberPosReCalc() {
    // The outer limit is set only when no recalculation is pending. Later triggers restart the
    // short wait but not this one, so a steady stream of changes can't put the recalculation off
    // for ever.
    if (_timerRecalc <= 0) _timerRecalcMax = TIME_TO_WAIT_FOR_RECALC_MAX;
    _timerRecalc = TIME_TO_WAIT_FOR_RECALC;
}

void SquadBikers::OnFrame() {
    SquadProject::OnFrame();
    if (_timerRecalc <= 0) return;
    _timerRecalc -= Time::Delta();
    _timerRecalcMax -= Time::Delta();
    if (_timerRecalc > 0 && _timerRecalcMax > 0) return;
    // Zero marks that nothing is pending, which also matters when the outer limit ran out first.
    _timerRecalc = 0;
    if (_tacticCurrent) _tacticCurrent->OnSquadMembersChanged(_members, _targets);
}

void SquadBikers::AddMember(Ref<ActorLogicBase> actor) {
    const int before = _pNumMembers();
    const int maximum = ControllerGameFeatures::_pMaxEngagingAi();
    SquadProject::AddMember(actor);
    // Raised only on reaching the maximum: if that is 4, going from 3 to 4 raises it, while a
    // refused actor or a fifth member does not.
    if (before < maximum && _pNumMembers() >= maximum) _OnSquadFull()();
}

bool SquadBikers::CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const { return actor._pIsPlayer(); }

void SquadBikers::OnNumMembersChanged(int change) {
    SquadProject::OnNumMembersChanged(change);
    TriggerMemberPosReCalc();
}

bool SquadBikers::CanBeAttacked(int targetIdActor, int targeterIdActor) const {
    if (!IsValidAttack(targetIdActor, targeterIdActor) || !_tacticCurrent) return false;
    const int ownRegion = _tacticCurrent->GetRegionOfTargeter(targeterIdActor);
    if (ownRegion == Region::NONE) return false;

    // Throwers and mine layers share their permits.
    const bool isMelee = ownRegion == Region::MELEE;
    const auto attackers = std::ranges::count_if(_members, [&](const SquadMember& member) {
        if (!IsAttacking(member, targetIdActor)) return false;
        const int region = _tacticCurrent->GetRegionOfTargeter(member._idActorMember);
        return region != Region::NONE && (region == Region::MELEE) == isMelee;
    });
    // With one melee and two ranged permits, one melee attacker blocks further melee attacks but
    // leaves both ranged ones free.
    return attackers < (isMelee ? _attackersMelee : _attackersRanged);
}

// A yes can have a cost: when the squad is full, the weakest bike retreats and leaves, so ask only
// when a spawn will follow. With a maximum of 2 and priorities 1 and 3, a spawn of priority 2
// sends the first away, while one of priority 1 is refused.
bool SquadBikers::CanSpawnBikeToSquad(int /*spawnerId*/, float spawnPriority) {
    int engaging = 0;
    Ref<ActorLogicBike> weakest;
    for (const SquadMember& member : _members) {
        const auto bike = member._memberActor.As<ActorLogicBike>();
        // Dead and retreating bikes take up no place and can't be chosen to make room.
        if (!bike || bike->_pIsDead() || bike->_pIsRetreating()) continue;
        ++engaging;
        if (!weakest || bike->_pSpawnPriority() < weakest->_pSpawnPriority()) weakest = bike;
    }
    if (engaging < ControllerGameFeatures::_pMaxEngagingAi()) return true;
    if (!weakest || spawnPriority <= weakest->_pSpawnPriority()) return false;
    weakest->Retreat();
    // False spares the bike from OnDeath, so it can carry out its retreat outside the squad.
    RemoveMember(weakest->_pIdActor(), false);
    return true;
}
