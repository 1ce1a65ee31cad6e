/*
 * Seats riders by preference first, then puts those left over in throwing slots before mine slots.
 */
#include "ai/tactics/TacticFtueStandOff.h"

#include "engine/reflection/Type.h"

using namespace engine;

void TacticFtueStandOff::Describe(Type<TacticFtueStandOff>& type) { type.Constructor<TacticBase, Ref<SquadBase>>(); }

// The empty melee table gives that region no slots, so GetRegionOfTargeter cannot answer MELEE
// here.
TacticFtueStandOff::TacticFtueStandOff(Ref<SquadBase> squad)
    : TacticFormation(squad, {}, {TacticTriangleMRO::OFFSETS_REGION_2, TacticTriangleMRO::OFFSETS_FALLBACK_REGION_2},
                      {TacticTriangleMRO::OFFSETS_REGION_3, TacticTriangleMRO::OFFSETS_FALLBACK_REGION_3}) {}

void TacticFtueStandOff::AllocateTargeterOffsets(Plan& plan) {
    PlaceByPreference(plan, MAX_REGION3_FIRST_PASS);
    PlaceRemaining(plan, {Region::RANGED, Region::OBSTACLE});
}
