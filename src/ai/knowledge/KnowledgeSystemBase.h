/// A brain's perception: it notices hostile actors, ranks them as threats and picks the brain's target.
#pragma once

#include <vector>

#include "actors/framework/ActorFwd.h"
#include "ai/knowledge/Knowledge.h"
#include "engine/base/Ref.h"

class BrainActorBase;

namespace engine {
template <class T>
class Type;
}

namespace KnowledgeSystem {

/// Pointers to records last until the next record is added or removed.
class KnowledgeSystemBase : public engine::Object {
public:
    static constexpr float INFINITE = -1;
    static constexpr int MEM_POOL_SIZE_INITIAL = 10;
    static constexpr float ITERATION_TIME_FIND_KNOWLEDGE = 1.5f;
    static constexpr float ITERATION_TIME_UPDATE_KNOWLEDGE = 0.65f;
    static constexpr float RANGE_SIGHT_DEFAULT = INFINITE;
    static constexpr float TIME_MEMORY_DEFAULT = INFINITE;

    static void Describe(engine::Type<KnowledgeSystemBase>& type);
    static int GetNewKnowledgeId();

    /// The greatest threat first.
    const std::vector<Knowledge>& _pKnowledge() const { return _knowledge; }

    virtual void Initialise(engine::Ref<ActorLogicBase> actorOwner, engine::Ref<BrainActorBase> brainOwner);
    virtual void Update();
    virtual void Shutdown();
    virtual void ClearAllKnowledge();

protected:
    virtual void IssueBestThreat();
    virtual void FindNewKnowledge();
    virtual void UpdateExistingKnowledge();
    virtual void ScoreKnowledge(Knowledge& knowledge);

    Knowledge* GetExistingKnowledge(int idActorTarget);
    /// A free record, which stays in the pool until it is added.
    Knowledge* GetOrCreateNewKnowledge();
    void AddKnowledge(Knowledge knowledge);
    void RemoveKnowledge(int listIndex);
    void RemoveKnowledge(const Knowledge& knowledge);

    bool IsHostile(const ActorLogicBase& actor) const;
    /// Makes the actor known, or its record fresh again, unless it is out of sight.
    void Notice(const ActorLogicBase& actor, int projectData);

    float _sightRangeSqrd = RANGE_SIGHT_DEFAULT;
    float _memoryTime = TIME_MEMORY_DEFAULT;
    float _timeUpdateKnowledgePeriod = ITERATION_TIME_UPDATE_KNOWLEDGE;
    float _timeFindKnowledgePeriod = ITERATION_TIME_FIND_KNOWLEDGE;
    engine::Ref<ActorLogicBase> _actorOwner;
    engine::Ref<BrainActorBase> _brainOwner;

private:
    /// False when the record is no longer worth keeping.
    bool UpdateRecord(Knowledge& knowledge, bool refresh);

    float _timerUpdateKnowledge = 0;
    float _timerFindKnowledge = 0;
    std::vector<Knowledge> _knowledge;
    std::vector<Knowledge> _knowledgeUnused;
};

}  // namespace KnowledgeSystem
