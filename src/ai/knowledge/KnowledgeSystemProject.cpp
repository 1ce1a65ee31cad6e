/*
 * Narrows the search for hostile actors to the bike list and tags each record with a formation
 * region. The player's variant uses that region, and where the bike lies ahead and beside, to
 * replace the base scoring. Ageing, sorting and issuing the target stay with the base class.
 */
#include "ai/knowledge/KnowledgeSystemProject.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "ai/brains/BrainBike.h"
#include "ai/tactics/Region.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {
constexpr float ITERATION_TIME_UPDATE_BIKE = 0.025f;
}

void KnowledgeSystemProject::Describe(Type<KnowledgeSystemProject>& type) { type.Constructor<KnowledgeSystemBase>(); }
void KnowledgeSystemVehicle::Describe(Type<KnowledgeSystemVehicle>& type) { type.Constructor<KnowledgeSystemBase>(); }
void KnowledgeSystemBike::Describe(Type<KnowledgeSystemBike>& type) { type.Constructor<KnowledgeSystemBase>(); }
void KnowledgeSystemPlayer::Describe(Type<KnowledgeSystemPlayer>& type) { type.Constructor<KnowledgeSystemBase>(); }

void KnowledgeSystemProject::FindNewKnowledge() {
    for (const Ref<ActorLogicBike> entry : ActorDataBike::_pListActorLogicBikes()) {
        if (!entry) continue;
        const ActorLogicBike& bike = *entry;
        // Only the exact class passes; bikes of a derived type are skipped.
        if (typeid(bike) != typeid(ActorLogicBike) || !IsHostile(bike)) continue;

        // A bike that has left its squad is remembered in the region it last had.
        const Knowledge* known = GetExistingKnowledge(bike._pIdActor());
        int region = known ? known->_projectData : Region::NONE;
        if (bike._pBrainBike() && bike._pIsMemberOfSquad()) region = bike._pBrainBike()->_pCurrentRegion();
        Notice(bike, region);
    }
}

void KnowledgeSystemBike::Initialise(Ref<ActorLogicBase> actorOwner, Ref<BrainActorBase> brainOwner) {
    KnowledgeSystemVehicle::Initialise(actorOwner, brainOwner);
    // The base has already drawn the first wait from the old period, so the first refresh may take
    // up to 0.65 seconds. After that, at 60 frames a second, one comes every second frame.
    _timeUpdateKnowledgePeriod = ITERATION_TIME_UPDATE_BIKE;
}

// Does not call the base version, so height and dummy priority play no part. A bike in OBSTACLE, 5
// ahead and 22 beside, scores 50 - 15 - 30 = 5 before the brain's share.
void KnowledgeSystemPlayer::ScoreKnowledge(Knowledge& knowledge) {
    const Vector3 offset = knowledge._position - _actorOwner->_pPosition();
    const float ahead = offset.z;
    const float beside = std::abs(offset.x);

    float score = 0;
    if (knowledge._projectData == Region::RANGED) score = SCORE_REGION_2;
    if (knowledge._projectData == Region::OBSTACLE) score = SCORE_REGION_3;
    if (ahead < DIST_AHEAD_MIN) score += SCORE_NOT_FAR_AHEAD_ENOUGH;
    if (ahead > DIST_AHEAD_MAX) score += SCORE_TOO_FAR_AHEAD;
    if (beside >= DIST_BESIDE_EXTRA) {
        score += SCORE_WAY_TOO_FAR_BESIDE;
    } else if (beside >= DIST_BESIDE) {
        score += SCORE_TOO_FAR_BESIDE;
    } else if (ahead >= DIST_AHEAD_MIN && ahead <= DIST_AHEAD_MAX) {
        // Nearer bikes gain more: at a distance of 35 the bonus is 25. It can dip below zero, as
        // 60 ahead and 19 beside is about 62.9 away.
        score += DIST_AHEAD_MAX - std::sqrt(knowledge._distanceSqrd);
    }
    // Stored first, so the record passed to the brain already holds this score.
    knowledge._threatValue = score;
    knowledge._threatValue += _brainOwner->ScoreKnowledgeBrainSpecific(knowledge);
}
