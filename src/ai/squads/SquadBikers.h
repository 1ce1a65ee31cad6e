/// The enemy riders around the player: one swings and one throws at a time, and weak ones make room for strong ones.
#pragma once

#include "ai/squads/SquadProject.h"
#include "engine/base/Event.h"

class SquadBikers : public SquadProject {
public:
    static constexpr float TIME_TO_WAIT_FOR_RECALC = 1.5f;
    /// However the changes go on, the plan waits no longer than this after the first of them.
    static constexpr float TIME_TO_WAIT_FOR_RECALC_MAX = 3;

    static void Describe(engine::Type<SquadBikers>& type);
    /// Raised each time a squad grows to the most enemies that may engage the player.
    static engine::Event<>& _OnSquadFull();

    void AddMember(engine::Ref<ActorLogicBase> actor) override;
    bool CanBeAttacked(int targetIdActor, int targeterIdActor) const override;
    /// When the squad is full, a member of lower priority is sent away.
    bool CanSpawnBikeToSquad(int spawnerId, float spawnPriority);
    /// The formation is planned anew once the changes have stopped for a while, or have gone on for too long: a busy
    /// squad would otherwise never plan, and riders who joined since the last plan have no slot and never attack.
    void TriggerMemberPosReCalc();

protected:
    void OnFrame() override;

    bool CanMemberBeAddedToThisSquad(const ActorLogicBase&) const override { return true; }
    bool CanTargetBeAddedToThisSquad(const ActorLogicBase& actor) const override;
    bool IsValidTarget(int) const override { return true; }
    void OnNumMembersChanged(int change) override;
    void OnTargetersChanged() override { TriggerMemberPosReCalc(); }

private:
    int _attackersMelee = 1;
    int _attackersRanged = 1;
    float _timerRecalc = 0;
    float _timerRecalcMax = 0;
};
