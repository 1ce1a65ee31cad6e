/// The usual formation: swords beside the target, a wedge of throwers ahead of it, and mine layers beyond.
#pragma once

#include "ai/tactics/TacticFormation.h"

// Holds the slot tables of a formation with two melee, six ranged and three obstacle slots. The
// base class keeps spans into these tables and reads a slot's offset and its fallback by the same
// index, so each pair must stay equal in length and order. TacticFtueStandOff uses the tables of
// regions 2 and 3 too, so a change there alters both formations.
class TacticTriangleMRO : public TacticFormation {
public:
    // Limits only the pass by preference; PlaceRemaining may still fill all three obstacle slots.
    static constexpr int MAX_REGION3_FIRST_PASS = 1;

    // The slots, in the order of the tables.
    enum class eRegion1 { LEFT, RIGHT, NUM_SLOTS };
    enum class eRegion2 { R1, L1, R2, L2, R3, L3, NUM_SLOTS };
    enum class eRegion3 { MID, LEFT, RIGHT, NUM_SLOTS };

    // With the target at x 10, the slots lie at 6.1 and 13.36.
    static constexpr engine::Vector3 OFFSETS_REGION_1[] = {{-3.9f, 0, 0}, {3.36f, 0, 0}};
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_1[] = {{0, 0, -20}, {0, 0, -20}};
    static constexpr engine::Vector3 OFFSETS_REGION_2[] = {{6, 0, 20},         {-6, 0, 20},    {10.5f, 0, 17.5f},
                                                           {-10.5f, 0, 17.5f}, {13.5f, 0, 15}, {-13.5f, 0, 15}};
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_2[] = {{0, 0, 55}, {0, 0, 55}, {0, 0, 25},
                                                                    {0, 0, 25}, {0, 0, 15}, {0, 0, 15}};
    static constexpr engine::Vector3 OFFSETS_REGION_3[] = {{0, 0, 35}, {-3, 0, 40}, {3, 0, 40}};
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_3[] = {{0, 0, 35}, {0, 0, 45}, {0, 0, 45}};

    static void Describe(engine::Type<TacticTriangleMRO>& type);

    explicit TacticTriangleMRO(engine::Ref<SquadBase> squad);

private:
    static Bike GetClosestTargeterToRegion1Pos(engine::Vector3 slotPos, engine::Vector3 targetPos,
                                               const std::vector<Bike>& targeters);

    void AllocateTargeterOffsets(Plan& plan) override;
};
