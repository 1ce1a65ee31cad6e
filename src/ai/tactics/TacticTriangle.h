/// Two formations of seven. They leave a brain's region as it was, so by themselves they let nobody attack.
#pragma once

#include "ai/tactics/TacticFormation.h"

class TacticTriangle : public TacticFormation {
public:
    static constexpr int NUM_TOTAL_SLOTS = 7;

    // Labels for the places in the tables, not all of which lie where they say.
    enum class eRegion1 { LEFT, RIGHT, NUM_SLOTS };
    enum class eRegion2 { LEFT, RIGHT, FRONT, FRONT_LEFT, FRONT_RIGHT, NUM_SLOTS };

    static constexpr engine::Vector3 OFFSETS_REGION_1[] = {{-4.8f, 0, 0}, {4.8f, 0, 0}};

protected:
    TacticTriangle(engine::Ref<SquadBase> squad, std::span<const engine::Vector3> meleeFallbacks, Slots second,
                   MeleeChooser chooser)
        : TacticFormation(squad, {OFFSETS_REGION_1, meleeFallbacks}, second, {}), _chooser(chooser) {}

private:
    void AllocateTargeterOffsets(Plan& plan) override;

    MeleeChooser _chooser;
};

/// A close ring, for riders with the plain root behaviour.
class TacticTriangleMelee : public TacticTriangle {
public:
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_1[] = {{0, 0, -15}, {0, 0, -15}};
    static constexpr engine::Vector3 OFFSETS_REGION_2[] = {
        {-12, 0, 0}, {0, 0, 30}, {12, 0, 0}, {-6, 0, 15}, {6, 0, 15}};
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_2[] = {
        {0, 0, -30}, {0, 0, 30}, {0, 0, -30}, {0, 0, 15}, {0, 0, 15}};

    static void Describe(engine::Type<TacticTriangleMelee>& type);

    explicit TacticTriangleMelee(engine::Ref<SquadBase> squad);

    int GetRegionOfTargeter(int) const override { return Region::MELEE; }

private:
    static Bike GetClosestTargeterToPos(engine::Vector3 slotPos, engine::Vector3 targetPos,
                                        const std::vector<Bike>& targeters);

    void IssueMovementBehaviourToAllMembers() override;
};

/// Two swords and a wedge of throwers.
class TacticTriangleWithRanged : public TacticTriangle {
public:
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_1[] = {{0, 0, -16.5f}, {0, 0, -16.5f}};
    static constexpr engine::Vector3 OFFSETS_REGION_2[] = {
        {-3, 0, 16.5f}, {3, 0, 16.5f}, {0, 0, 27.5f}, {-9, 0, 11}, {9, 0, 11}};
    static constexpr engine::Vector3 OFFSETS_FALLBACK_REGION_2[] = {
        {0, 0, 16.5f}, {0, 0, 16.5f}, {0, 0, 27.5f}, {0, 0, 33}, {0, 0, 33}};

    static void Describe(engine::Type<TacticTriangleWithRanged>& type);

    explicit TacticTriangleWithRanged(engine::Ref<SquadBase> squad);

private:
    static Bike GetClosestTargeterToRegion1Pos(engine::Vector3 slotPos, engine::Vector3 targetPos,
                                               const std::vector<Bike>& targeters);

    void IssueMovementBehaviourToAllMembers() override;
};
