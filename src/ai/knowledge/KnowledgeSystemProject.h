/// The game's knowledge systems, which notice only bikes.
#pragma once

#include "ai/knowledge/KnowledgeSystemBase.h"

// Replaces only the search, so the base's scan for any kind of actor, with its camera test for the
// player, does not run here.
class KnowledgeSystemProject : public KnowledgeSystem::KnowledgeSystemBase {
public:
    static void Describe(engine::Type<KnowledgeSystemProject>& type);

protected:
    void FindNewKnowledge() override;
};

class KnowledgeSystemVehicle : public KnowledgeSystemProject {
public:
    static void Describe(engine::Type<KnowledgeSystemVehicle>& type);
};

/// Refreshes often enough for a fight at speed.
class KnowledgeSystemBike : public KnowledgeSystemVehicle {
public:
    static void Describe(engine::Type<KnowledgeSystemBike>& type);

    void Initialise(engine::Ref<ActorLogicBase> actorOwner, engine::Ref<BrainActorBase> brainOwner) override;
};

/// Prefers what a thrown star can reach.
class KnowledgeSystemPlayer : public KnowledgeSystemBike {
public:
    // Added for records in Region::RANGED, and the next one for Region::OBSTACLE; other regions
    // start from 0.
    static constexpr float SCORE_REGION_2 = 80;
    static constexpr float SCORE_REGION_3 = 50;
    // The penalties are added, not subtracted, so they must stay negative.
    static constexpr float SCORE_NOT_FAR_AHEAD_ENOUGH = -15;
    static constexpr float SCORE_TOO_FAR_AHEAD = -10;
    static constexpr float SCORE_TOO_FAR_BESIDE = -30;
    static constexpr float SCORE_WAY_TOO_FAR_BESIDE = -50;
    static constexpr float DIST_AHEAD_MIN = 10;
    // Also the starting value of the closeness bonus, so a change moves both the limit and the
    // scores inside it.
    static constexpr float DIST_AHEAD_MAX = 60;
    static constexpr float DIST_BESIDE = 20;
    // Must stay above DIST_BESIDE, or the milder penalty is never reached. At 20 beside the milder
    // one applies, at 25 this one alone.
    static constexpr float DIST_BESIDE_EXTRA = 25;

    static void Describe(engine::Type<KnowledgeSystemPlayer>& type);

protected:
    void ScoreKnowledge(Knowledge& knowledge) override;
};
