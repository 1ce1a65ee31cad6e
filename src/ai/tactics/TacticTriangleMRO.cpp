/*
 * Seats up to eleven riders: willing swords on their own side first, then mine layers and throwers
 * by preference.
 */
#include "ai/tactics/TacticTriangleMRO.h"

#include "engine/reflection/Type.h"

using namespace engine;

void TacticTriangleMRO::Describe(Type<TacticTriangleMRO>& type) { type.Constructor<TacticBase, Ref<SquadBase>>(); }

TacticTriangleMRO::TacticTriangleMRO(Ref<SquadBase> squad)
    : TacticFormation(squad, {OFFSETS_REGION_1, OFFSETS_FALLBACK_REGION_1},
                      {OFFSETS_REGION_2, OFFSETS_FALLBACK_REGION_2}, {OFFSETS_REGION_3, OFFSETS_FALLBACK_REGION_3}) {}

void TacticTriangleMRO::AllocateTargeterOffsets(Plan& plan) {
    PlaceInMeleeSlots(plan, GetClosestTargeterToRegion1Pos);
    PlaceByPreference(plan, MAX_REGION3_FIRST_PASS);
    // Preference no longer counts here: a second mine layer, turned away by the limit of one,
    // takes a free melee slot before a ranged or obstacle one.
    PlaceRemaining(plan, {Region::MELEE, Region::RANGED, Region::OBSTACLE});
}

TacticFormation::Bike TacticTriangleMRO::GetClosestTargeterToRegion1Pos(Vector3 slotPos, Vector3 targetPos,
                                                                        const std::vector<Bike>& targeters) {
    return GetClosestWillingTargeter(slotPos, targetPos, targeters, true);
}
