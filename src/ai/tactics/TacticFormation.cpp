/*
 * Turns a squad's members and targets into slot allocations, and those into movement orders.
 * Planning starts from empty slots; a subclass's AllocateTargeterOffsets picks the order of the
 * placing steps, and a successful placement goes through Place, which fills the slot, records the
 * order to send and takes the rider off the waiting list. The filled slots then answer
 * GetRegionOfTargeter until the next plan. Regions count from 1, so table lookups use region - 1.
 */
#include "ai/tactics/TacticFormation.h"

#include <algorithm>

#include "actors/moves/MovementSystemBike.h"
#include "ai/behaviours/roots/BehaveRootBike.h"
#include "ai/squads/SquadBase.h"

using namespace engine;

namespace {

// NONE is left out because it has no table: MELEE is 1 and gives index 0, while NONE would give
// -1.
constexpr int REGIONS[] = {Region::MELEE, Region::RANGED, Region::OBSTACLE};

}  // namespace

void TacticFormation::OnSquadMembersChanged(const SquadMembers& members, const SquadTargets& targets) {
    if (!_squad) return;
    _offsets.clear();
    for (const SquadTarget& target : targets) {
        RegionOffsets& slots = _offsets.emplace_back();
        // Resizing fills the slots with null, which marks them as free. The Plan below refers to
        // this entry, so nothing may be added to _offsets while that plan is in use.
        for (const int region : REGIONS) slots.In(region).resize(_slots[region - 1].offsets.size());

        const Ref<ActorLogicBase> actor = _squad->GetSquadTargetActor(target._idActor);
        if (!actor) continue;
        Plan plan{*actor, slots, {}};
        for (const SquadMember& member : members) {
            const Bike bike = member._memberActor.As<ActorLogicBike>();
            if (bike && member._idActorTarget == target._idActor) plan.targeters.push_back(bike);
        }
        // Of several targets only the last one's members get orders.
        _tacticalData.clear();
        AllocateTargeterOffsets(plan);
    }
    IssueMovementBehaviourToAllMembers();
}

int TacticFormation::GetRegionOfTargeter(int targeterActorId) const {
    for (const RegionOffsets& slots : _offsets) {
        for (const int region : REGIONS) {
            for (const Bike bike : slots._regions[region - 1]) {
                if (bike && bike->_pIdActor() == targeterActorId) return region;
            }
        }
    }
    return Region::NONE;
}

void TacticFormation::IssueMovementBehaviourToAllMembers() {
    for (const TacticalData& data : _tacticalData) {
        if (!data._actor || !data._actor->_pBrainBike()) continue;
        data._actor->_pBrainBike()->_pCurrentRegion(data._region);
        SendOffsets(data);
    }
}

void TacticFormation::SendOffsets(const TacticalData& data) {
    if (BehaveRootBike* root = data._actor ? RootOf(*data._actor) : nullptr) {
        root->BehaivourMoveSetOffsets(data._offset, data._offsetFallback, data._region);
    }
}

BehaveRootBike* TacticFormation::RootOf(const ActorLogicBike& bike) {
    const BrainActorBase* brain = bike._pBrain();
    return brain ? dynamic_cast<BehaveRootBike*>(brain->GetCurrentBehaviourOfType(eBType::ROOT)) : nullptr;
}

bool TacticFormation::IsOnSideOfSlot(const ActorLogicBike& bike, Vector3 slotPos, Vector3 targetPos) {
    // A slot that is not left of the target counts as right. With the target at x 10 and the slot
    // at 6.1, a bike at 9 passes, but one at exactly 10 is on neither side.
    return slotPos.x < targetPos.x ? bike._pPosition().x < targetPos.x : bike._pPosition().x > targetPos.x;
}

bool TacticFormation::IsFreeForMelee(const ActorLogicBike& bike, bool countObstacleCombat) {
    // A bike without a brain is never picked, while one whose brain has no bike root stays
    // eligible, as there is no preference to read.
    if (!bike._pBrain()) return false;
    if (const BehaveRootBike* root = RootOf(bike)) {
        // Forced mine laying matters only to a formation that has obstacle slots, which the caller
        // tells through countObstacleCombat.
        if (root->_pForceRangedCombat() || (countObstacleCombat && root->_pForceObstacleCombat())) return false;
    }
    return !bike._pMoveSysBike() || !bike._pMoveSysBike()->_pIsPlayingRangedAttackMove();
}

TacticFormation::Bike TacticFormation::GetClosestWillingTargeter(Vector3 slotPos, Vector3 targetPos,
                                                                 const std::vector<Bike>& targeters,
                                                                 bool countObstacleCombat) {
    Bike choice;
    float least = Infinity;
    float leastReluctant = Infinity;
    for (const Bike bike : targeters) {
        if (!IsFreeForMelee(*bike, countObstacleCombat) || !IsOnSideOfSlot(*bike, slotPos, targetPos)) continue;
        const BehaveRootBike* root = RootOf(*bike);
        const bool isReluctant =
            root && (root->_pWantsRangedCombat() || (countObstacleCombat && root->_pWantsObstacleCombat()));
        const float distanceSqrd = (bike->_pPosition() - slotPos).LengthSquared();
        if (isReluctant && distanceSqrd < leastReluctant) {
            leastReluctant = distanceSqrd;
        } else if (distanceSqrd < least) {
            least = distanceSqrd;
            choice = bike;
        }
    }
    // Null when nobody qualifies, so the caller must try another choice or leave the slot open.
    return choice;
}

void TacticFormation::PlaceInMeleeSlots(Plan& plan, MeleeChooser choose) {
    const auto offsets = _slots[Region::MELEE - 1].offsets;
    const Vector3 targetPos = plan.target._pPosition();
    // Taken before the loop because Place shortens the list. With two slots and one targeter, only
    // slot 0 is offered.
    const size_t count = std::min(offsets.size(), plan.targeters.size());
    for (size_t slot = 0; slot < count; ++slot) {
        if (const Bike bike = choose(targetPos + offsets[slot], targetPos, plan.targeters)) {
            Place(plan, bike, Region::MELEE, slot);
        }
    }
}

void TacticFormation::PlaceByPreference(Plan& plan, int maxInObstacleRegion) {
    int placed = 0;
    // Going backwards keeps the index valid: placing the rider at index 3 of 5 moves index 4 down,
    // while 0 to 2, still to be visited, stay put. Only successful placements count towards the
    // limit.
    for (size_t i = plan.targeters.size(); i-- > 0 && placed < maxInObstacleRegion;) {
        const Bike bike = plan.targeters[i];
        const BehaveRootBike* root = RootOf(*bike);
        // A bike without a bike root is not skipped, here or in the loop below; it is placed as if
        // it were willing.
        if (root && !root->_pWantsObstacleCombat() && !root->_pForceObstacleCombat()) continue;
        if (PlaceInSlot(plan, bike, Region::OBSTACLE, GetClosestRegion3PosToTargeter(plan, *bike))) ++placed;
    }
    for (size_t i = plan.targeters.size(); i-- > 0;) {
        const Bike bike = plan.targeters[i];
        const BehaveRootBike* root = RootOf(*bike);
        if (root && !root->_pWantsRangedCombat() && !root->_pForceRangedCombat()) continue;
        PlaceInSlot(plan, bike, Region::RANGED, GetClosestRegion2PosToTargeter(plan, *bike));
    }
}

void TacticFormation::PlaceRemaining(Plan& plan, std::initializer_list<int> regions) {
    // Loops over a copy, because Place erases from plan.targeters and would invalidate the
    // iterators. A rider who finds all the given regions full stays without a slot.
    for (const Bike bike : std::vector(plan.targeters)) {
        // The order of the regions outranks distance: a rider takes a free slot in an earlier
        // region even if one in a later region is nearer.
        for (const int region : regions) {
            if (PlaceInSlot(plan, bike, region, GetClosestFreeSlot(plan, *bike, region))) break;
        }
    }
}

int TacticFormation::GetClosestFreeSlot(const Plan& plan, const ActorLogicBike& targeter, int region) const {
    const auto offsets = _slots[region - 1].offsets;
    int nearest = -1;
    float least = Infinity;
    for (size_t slot = 0; slot < offsets.size(); ++slot) {
        // Slots do not turn with the target. With the target at the origin and a bike at (5, 0,
        // 18), a slot at (6, 0, 20) scores 1 + 4 = 5 and beats one at (10.5, 0, 17.5), which
        // scores 30.5.
        const float distanceSqrd = (plan.target._pPosition() + offsets[slot] - targeter._pPosition()).LengthSquared();
        if (!plan.slots.In(region)[slot] && distanceSqrd < least) {
            least = distanceSqrd;
            nearest = static_cast<int>(slot);
        }
    }
    return nearest;
}

bool TacticFormation::PlaceInSlot(Plan& plan, Bike bike, int region, int slot) {
    if (slot < 0) return false;
    Place(plan, bike, region, static_cast<size_t>(slot));
    return true;
}

void TacticFormation::Place(Plan& plan, Bike bike, int region, size_t slot) {
    const Vector3 fromTarget = bike->_pTargetPos() - plan.target._pTargetPos();
    TacticalData& data = _tacticalData.emplace_back();
    data._region = region;
    data._idActor = bike->_pIdActor();
    data._distToTargetSqrd = fromTarget.LengthSquared();
    data._onTargetLeft = fromTarget.x < 0;
    data._actor = bike;
    // The same index reads both tables, so a region's fallbacks must be as many as its offsets; a
    // span does not check this.
    data._offset = _slots[region - 1].offsets[slot];
    data._offsetFallback = _slots[region - 1].fallbacks[slot];
    // These two steps keep a rider either on the waiting list or in a slot, not both. The bike is
    // passed by value, so the erase cannot take away the reference in use.
    plan.slots.In(region)[slot] = bike;
    std::erase(plan.targeters, bike);
}
