/// What all formations share: tables of slots around a target, and the steps that fill them.
#pragma once

#include <array>
#include <span>

#include "ai/tactics/TacticBase.h"
#include "ai/tactics/TacticalData.h"

class BehaveRootBike;

class TacticFormation : public TacticBase {
public:
    void OnSquadMembersChanged(const SquadMembers& members, const SquadTargets& targets) override;
    int GetRegionOfTargeter(int targeterActorId) const override;
    /// In the order the members were placed.
    const std::vector<TacticalData>& _pTacticalData() const { return _tacticalData; }

protected:
    using Bike = engine::Ref<ActorLogicBike>;

    /// A region's slots, relative to the target and along the world's axes.
    struct Slots {
        std::span<const engine::Vector3> offsets;
        std::span<const engine::Vector3> fallbacks;
    };
    /// Who holds each slot around one target.
    struct RegionOffsets {
        std::vector<Bike>& In(int region) { return _regions[region - 1]; }

        std::array<std::vector<Bike>, 3> _regions;
    };
    /// One target's allocation in progress.
    struct Plan {
        const ActorLogicBase& target;
        RegionOffsets& slots;
        std::vector<Bike> targeters;  // not yet placed
    };
    using MeleeChooser = Bike (*)(engine::Vector3 slotPos, engine::Vector3 targetPos, const std::vector<Bike>&);

    TacticFormation(engine::Ref<SquadBase> squad, Slots melee, Slots ranged, Slots obstacle)
        : TacticBase(squad), _slots{melee, ranged, obstacle} {}

    /// None unless the bike runs a bike's root behaviour.
    static BehaveRootBike* RootOf(const ActorLogicBike& bike);
    static bool IsOnSideOfSlot(const ActorLogicBike& bike, engine::Vector3 slotPos, engine::Vector3 targetPos);
    /// The nearest on the slot's side that is free to fight there, passing over some that would rather keep away.
    static Bike GetClosestWillingTargeter(engine::Vector3 slotPos, engine::Vector3 targetPos,
                                          const std::vector<Bike>& targeters, bool countObstacleCombat);
    static bool IsFreeForMelee(const ActorLogicBike& bike, bool countObstacleCombat);

    virtual void AllocateTargeterOffsets(Plan& plan) = 0;
    virtual void IssueMovementBehaviourToAllMembers();
    static void SendOffsets(const TacticalData& data);

    /// Offers each melee slot in turn, but no more of them than there are targeters.
    void PlaceInMeleeSlots(Plan& plan, MeleeChooser choose);
    /// From the last targeter to the first: mine layers up to the limit, then throwers.
    void PlaceByPreference(Plan& plan, int maxInObstacleRegion);
    /// From the first targeter to the last, each in the first of the regions that has room.
    void PlaceRemaining(Plan& plan, std::initializer_list<int> regions);

    /// The free ranged slot whose point is nearest the targeter, or -1 when all are taken.
    int GetClosestRegion2PosToTargeter(const Plan& plan, const ActorLogicBike& targeter) const {
        return GetClosestFreeSlot(plan, targeter, Region::RANGED);
    }
    /// The free obstacle slot whose point is nearest the targeter, or -1 when all are taken.
    int GetClosestRegion3PosToTargeter(const Plan& plan, const ActorLogicBike& targeter) const {
        return GetClosestFreeSlot(plan, targeter, Region::OBSTACLE);
    }

private:
    /// Ties go to the lower slot; -1 when the region is full.
    int GetClosestFreeSlot(const Plan& plan, const ActorLogicBike& targeter, int region) const;
    /// False for slot -1.
    bool PlaceInSlot(Plan& plan, Bike bike, int region, int slot);
    void Place(Plan& plan, Bike bike, int region, size_t slot);

    std::array<Slots, 3> _slots;
    std::vector<RegionOffsets> _offsets;
    std::vector<TacticalData> _tacticalData;
};
