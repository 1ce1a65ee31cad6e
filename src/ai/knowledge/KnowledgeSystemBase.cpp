/*
 * Keeps a list of hostile actors for one brain and hands the brain the id of its best target. A
 * slow timer starts scans that add actors or reset the age of known ones; each frame then ages the
 * records, drops stale ones and sorts the rest, while a second timer decides when positions and
 * scores are renewed. Records move between the active list and a pool of unused ones, and keep
 * their ids as they do. Initialise must have set both owner and brain before Update does anything.
 */
#include "ai/knowledge/KnowledgeSystemBase.h"

#include <algorithm>

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorDummyTarget.h"
#include "ai/brains/BrainActorBase.h"
#include "ai/squads/SquadBase.h"
#include "engine/base/Global.h"
#include "engine/math/Random.h"
#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace KnowledgeSystem {
namespace {

constexpr float SCORE_AT_NO_DISTANCE = 300;
constexpr float SCORE_TOUCH = 15;
constexpr float SCORE_HEIGHT = -1.2f;

struct KnowledgeIds {
    int _nextKnowledgeId = 0;
};

// Compares the exact type, so a class derived from ActorDummyTarget does not count. The
// static_cast below relies on this test.
bool IsDummyTarget(const ActorLogicBase& actor) { return typeid(actor) == typeid(ActorDummyTarget); }

bool IsDummyOutOfRange(const ActorLogicBase& actor, float distanceSqrd) {
    if (!IsDummyTarget(actor)) return false;
    const float range = static_cast<const ActorDummyTarget&>(actor)._pEffectiveRange();
    // Compared in squares to spare the root: a range of 20 admits a squared distance up to 400.
    return distanceSqrd > range * range;
}

/// By insertion: the list is short and nearly in order, and a threat that is not a number does no harm this way.
void Sort(std::vector<Knowledge>& records) {
    for (size_t next = 1; next < records.size(); ++next) {
        // Each step swaps or ends the inner loop, so it finishes even when the comparison
        // contradicts itself, which std::sort does not promise.
        for (size_t i = next; i > 0 && records[i] < records[i - 1]; --i) std::swap(records[i], records[i - 1]);
    }
}

}  // namespace

void KnowledgeSystemBase::Describe(Type<KnowledgeSystemBase>& type) { type.Constructor<KnowledgeSystemBase>(); }

// One counter serves all knowledge systems. Ids must stay unique, since records are matched and
// erased by id.
int KnowledgeSystemBase::GetNewKnowledgeId() { return Global<KnowledgeIds>()._nextKnowledgeId++; }

void KnowledgeSystemBase::Initialise(Ref<ActorLogicBase> actorOwner, Ref<BrainActorBase> brainOwner) {
    _actorOwner = actorOwner;
    if (!_actorOwner) return;
    _brainOwner = brainOwner;
    if (!_brainOwner) return;

    // So that brains made together do not all scan in the same frame.
    _timerFindKnowledge = Random::Range(0.0f, _timeFindKnowledgePeriod);
    _timerUpdateKnowledge = Random::Range(0.0f, _timeUpdateKnowledgePeriod);
    _knowledge.reserve(MEM_POOL_SIZE_INITIAL);
    for (int i = 0; i < MEM_POOL_SIZE_INITIAL; ++i) {
        _knowledgeUnused.emplace_back(GetNewKnowledgeId(), _actorOwner->_pIdActor());
    }
}

void KnowledgeSystemBase::Update() {
    if (!_actorOwner || !_actorOwner->_pIsAlive() || !_brainOwner) return;
    _timerFindKnowledge -= Time::Delta();
    _timerUpdateKnowledge -= Time::Delta();
    // Scanning comes before updating so that new records are sorted in before the best threat is
    // issued in the same frame.
    if (_timerFindKnowledge <= 0) {
        _timerFindKnowledge = _timeFindKnowledgePeriod;
        FindNewKnowledge();
    }
    UpdateExistingKnowledge();
    IssueBestThreat();
}

// Drops the pool too, whereas ClearAllKnowledge returns the records to it for reuse.
void KnowledgeSystemBase::Shutdown() {
    _knowledge.clear();
    _knowledgeUnused.clear();
}

void KnowledgeSystemBase::ClearAllKnowledge() {
    while (!_knowledge.empty()) RemoveKnowledge(0);
}

void KnowledgeSystemBase::IssueBestThreat() {
    if (!_brainOwner) return;
    if (const Ref<SquadBase> squad = _actorOwner ? _actorOwner->_pSquad() : nullptr) {
        _brainOwner->_pIdActorBestTarget(squad->IssueBestTargetFromCollection(_knowledge, _actorOwner->_pIdActor()));
    } else {
        // The front is the greatest threat only because the list has just been sorted; -1 stands
        // for no target.
        _brainOwner->_pIdActorBestTarget(_knowledge.empty() ? -1 : _knowledge.front()._idActorTarget);
    }
}

// Reads _brainOwner unchecked, so it must be set. Neutral actors are never hostile, but a neutral
// owner finds both other sides hostile if they differ from its own.
bool KnowledgeSystemBase::IsHostile(const ActorLogicBase& actor) const {
    if (!actor._pIsAlive() || !actor._pIsTargetable() || _actorOwner == &actor) return false;
    if (!actor._pBrain() || actor._pIsChild()) return false;
    const eAllegiance side = actor._pBrain()->_pAllegiance();
    return side != eAllegiance::NEUTRAL && side != _brainOwner->_pAllegiance();
}

void KnowledgeSystemBase::FindNewKnowledge() {
    for (const int idActor : ActorDataBase::_pActorIds()) {
        Ref<ActorLogicBase> actor;
        if (!ActorDataBase::FindActor(idActor, actor) || !actor || !IsHostile(*actor)) continue;
        // The player is noticed only while both the player and the owner are in the camera's view.
        if (actor->_pIsPlayer() && !(actor->_pIsInCameraViewPart() && _actorOwner->_pIsInCameraViewPart())) continue;
        Notice(*actor, -1);
    }
}

void KnowledgeSystemBase::Notice(const ActorLogicBase& actor, int projectData) {
    const float distanceSqrd = (actor._pTargetPos() - _actorOwner->_pTargetPos()).LengthSquared();
    if (IsDummyOutOfRange(actor, distanceSqrd)) return;
    // The limit is a squared distance, so a range of 30 is stored as 900. A known actor beyond it
    // is not made fresh, and its record goes on ageing.
    if (_sightRangeSqrd != INFINITE && distanceSqrd > _sightRangeSqrd) return;

    if (Knowledge* known = GetExistingKnowledge(actor._pIdActor())) {
        // Only the age and region change here; position and score wait for the next refresh in
        // UpdateRecord.
        known->_age = 0;
        known->_projectData = projectData;
        return;
    }
    Knowledge& record = *GetOrCreateNewKnowledge();
    record._senseType = SENSE::VISION;
    record._idActorTarget = actor._pIdActor();
    record._lifeTime = _memoryTime;
    record._isDummyTarget = IsDummyTarget(actor);
    record._distanceSqrd = distanceSqrd;
    record._isPlayer = actor._pIsPlayer();
    record._projectData = projectData;
    // The score reads the distance and the sense, so both are filled in first.
    ScoreKnowledge(record);
    AddKnowledge(record);
}

void KnowledgeSystemBase::UpdateExistingKnowledge() {
    // Leaves an overdue timer as it is, so the first record to arrive after that is refreshed at
    // once.
    if (_knowledge.empty()) return;
    const bool refresh = _timerUpdateKnowledge <= 0;
    if (refresh) _timerUpdateKnowledge = _timeUpdateKnowledgePeriod;
    // Goes backwards because a removal shifts the later records down, and those have been visited
    // already.
    for (int i = static_cast<int>(_knowledge.size()) - 1; i >= 0; --i) {
        if (!UpdateRecord(_knowledge[i], refresh)) RemoveKnowledge(i);
    }
    Sort(_knowledge);
}

bool KnowledgeSystemBase::UpdateRecord(Knowledge& knowledge, bool refresh) {
    knowledge._hasUpdated = true;
    knowledge._age += Time::Delta();
    Ref<ActorLogicBase> actor;
    ActorDataBase::FindActor(knowledge._idActorTarget, actor);
    // Checked every frame, not only on a refresh, so a dead or untargetable actor is dropped
    // without delay.
    if (!actor || !actor->_pIsAlive() || !actor->_pIsTargetable()) return false;
    if (knowledge._lifeTime != INFINITE && knowledge._age > knowledge._lifeTime) return false;
    if (!refresh) return true;

    knowledge._position = actor->_pTargetPos();
    const Vector3 offset = knowledge._position - _actorOwner->_pTargetPos();
    knowledge._distanceSqrd = offset.LengthSquared();
    knowledge._direction = offset.Normalized();
    knowledge._isPlayer = actor->_pIsPlayer();
    // Tested again because the distance may have changed since the actor was noticed.
    if (IsDummyOutOfRange(*actor, knowledge._distanceSqrd)) return false;
    ScoreKnowledge(knowledge);
    return true;
}

void KnowledgeSystemBase::ScoreKnowledge(Knowledge& knowledge) {
    float& threat = knowledge._threatValue;
    threat = SCORE_AT_NO_DISTANCE - std::sqrt(knowledge._distanceSqrd);
    if (knowledge._senseType == SENSE::TOUCH) threat += SCORE_TOUCH;
    // The direction has unit length, so height costs at most 1.2. At distance 20 with a y of 0.5,
    // the threat is 300 - 20 - 0.6 = 279.4 before the additions below.
    threat += SCORE_HEIGHT * std::abs(knowledge._direction.y);
    if (Ref<ActorDummyTarget> dummy; ActorDummyTarget::FindActorDummyTarget(knowledge._idActorTarget, dummy)) {
        threat += dummy->_pPriorityScore();
    }
    threat += _brainOwner->ScoreKnowledgeBrainSpecific(knowledge);
}

Knowledge* KnowledgeSystemBase::GetExistingKnowledge(int idActorTarget) {
    const auto found = std::ranges::find(_knowledge, idActorTarget, &Knowledge::_idActorTarget);
    return found == _knowledge.end() ? nullptr : &*found;
}

Knowledge* KnowledgeSystemBase::GetOrCreateNewKnowledge() {
    if (!_actorOwner) return nullptr;
    if (_knowledgeUnused.empty()) _knowledgeUnused.emplace_back(GetNewKnowledgeId(), _actorOwner->_pIdActor());
    // The record is not taken out of the pool, so a second call before AddKnowledge returns the
    // same one.
    return &_knowledgeUnused.front();
}

// Taken by value because the caller's record usually sits in the pool, where the erase would
// overwrite or destroy it before the push.
void KnowledgeSystemBase::AddKnowledge(Knowledge knowledge) {
    std::erase(_knowledgeUnused, knowledge);
    _knowledge.push_back(knowledge);
}

void KnowledgeSystemBase::RemoveKnowledge(int listIndex) {
    if (listIndex < 0 || listIndex >= static_cast<int>(_knowledge.size())) return;
    // Reset keeps the id, so the pooled record can be reused under it. The copy must be made
    // before the erase below.
    _knowledgeUnused.emplace_back(_knowledge[listIndex]).Reset();
    _knowledge.erase(_knowledge.begin() + listIndex);
}

void KnowledgeSystemBase::RemoveKnowledge(const Knowledge& knowledge) {
    // For a record not in the list the index equals the size, which the other overload ignores.
    RemoveKnowledge(static_cast<int>(std::ranges::find(_knowledge, knowledge) - _knowledge.begin()));
}

}  // namespace KnowledgeSystem
