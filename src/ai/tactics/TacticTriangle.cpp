/*
 * Builds two formations that share one allocation and differ in their slot tables, in how a rider
 * is chosen for a melee slot and in who gets movement orders. The chooser passed to the
 * constructor fills the two melee slots, then the rest take the five ranged slots in list order.
 * An eighth rider gets no slot.
 */
#include "ai/tactics/TacticTriangle.h"

#include "ai/behaviours/roots/BehaveRootBike.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

/// The first of two equally near wins.
template <class Condition>
Ref<ActorLogicBike> Nearest(const std::vector<Ref<ActorLogicBike>>& bikes, Vector3 point, Condition condition) {
    Ref<ActorLogicBike> nearest;
    float least = Infinity;
    for (const Ref<ActorLogicBike> bike : bikes) {
        const float distanceSqrd = (bike->_pPosition() - point).LengthSquared();
        if (distanceSqrd < least && condition(*bike)) {
            least = distanceSqrd;
            nearest = bike;
        }
    }
    return nearest;
}

}  // namespace

void TacticTriangle::AllocateTargeterOffsets(Plan& plan) {
    PlaceInMeleeSlots(plan, _chooser);
    PlaceRemaining(plan, {Region::RANGED});
}

void TacticTriangleMelee::Describe(Type<TacticTriangleMelee>& type) { type.Constructor<TacticBase, Ref<SquadBase>>(); }

TacticTriangleMelee::TacticTriangleMelee(Ref<SquadBase> squad)
    : TacticTriangle(squad, OFFSETS_FALLBACK_REGION_1, {OFFSETS_REGION_2, OFFSETS_FALLBACK_REGION_2},
                     GetClosestTargeterToPos) {}

TacticFormation::Bike TacticTriangleMelee::GetClosestTargeterToPos(Vector3 slotPos, Vector3 targetPos,
                                                                   const std::vector<Bike>& targeters) {
    // The slot's own side comes first, so that riders need not cross the target; if nobody is
    // there, the nearest from either side is taken, whatever it prefers.
    const Bike onSide = Nearest(targeters, slotPos,
                                [&](const ActorLogicBike& bike) { return IsOnSideOfSlot(bike, slotPos, targetPos); });
    return onSide ? onSide : Nearest(targeters, slotPos, [](const ActorLogicBike&) { return true; });
}

void TacticTriangleMelee::IssueMovementBehaviourToAllMembers() {
    for (const TacticalData& data : _pTacticalData()) {
        const BehaveRootBike* root = data._actor ? RootOf(*data._actor) : nullptr;
        // RootOf also accepts classes derived from BehaveRootBike, so the type is compared as
        // well: a root that reports another ID gets no offsets.
        if (root && root->_pBehaviourType() == BehaveRootBike::ID) SendOffsets(data);
    }
}

void TacticTriangleWithRanged::Describe(Type<TacticTriangleWithRanged>& type) {
    type.Constructor<TacticBase, Ref<SquadBase>>();
}

TacticTriangleWithRanged::TacticTriangleWithRanged(Ref<SquadBase> squad)
    : TacticTriangle(squad, OFFSETS_FALLBACK_REGION_1, {OFFSETS_REGION_2, OFFSETS_FALLBACK_REGION_2},
                     GetClosestTargeterToRegion1Pos) {}

TacticFormation::Bike TacticTriangleWithRanged::GetClosestTargeterToRegion1Pos(Vector3 slotPos, Vector3 targetPos,
                                                                               const std::vector<Bike>& targeters) {
    if (const Bike choice = GetClosestWillingTargeter(slotPos, targetPos, targeters, false)) return choice;
    // The second try drops the rule about sides but still refuses riders who throw or want to. It
    // may find nobody; the melee slot then stays empty for this plan, since PlaceRemaining is
    // offered only the ranged region.
    return Nearest(targeters, slotPos, [](const ActorLogicBike& bike) {
        const BehaveRootBike* root = RootOf(bike);
        return IsFreeForMelee(bike, false) && !(root && root->_pWantsRangedCombat());
    });
}

void TacticTriangleWithRanged::IssueMovementBehaviourToAllMembers() {
    for (const TacticalData& data : _pTacticalData()) SendOffsets(data);
}
