/*
 * Lends behaviour instances to brains and keeps ownership of them. Entries are grouped by
 * behaviour id; a request takes an idle entry or has the brain create an instance, and the brain
 * gets a raw pointer. Freeing finds the instance by its own id, marks it idle and shuts it down,
 * ready for the next brain.
 */
#include "ai/behaviours/BehavePool.h"

#include "engine/base/Global.h"
#include "engine/base/Log.h"

BehavePool& BehavePool::_pInstance() { return engine::Global<BehavePool>(); }

BehaveBase* BehavePool::GetBehaviour(int behaviourId, BrainActorBase& brain) {
    if (behaviourId == eBehaviourCore::USE_DEFAULT) return nullptr;
    BehaveData* entry = FindExistingBehaviour(behaviourId);
    if (!entry) {
        BehaveData created;
        brain.CreateBehaviour(behaviourId, created._behaveInstance);
        if (!created._behaveInstance) {
            engine::Log::Warning("BehavePool::GetBehaviour - SETUP ISSUE behave failed to be created");
            return nullptr;
        }
        // Growing the vector may move its entries, so a BehaveData pointer must not be kept across
        // requests. Pointers already lent stay valid, because the instances live on the heap.
        entry = &_behaves[behaviourId].emplace_back(std::move(created));
    }
    entry->StartUse(brain);
    return entry->_behaveInstance.get();
}

void BehavePool::FreeBehaviour(int behaviourId, int idBehave) {
    for (BehaveData& entry : _behaves[behaviourId]) {
        // Idle entries are skipped, so freeing the same instance twice does nothing the second
        // time.
        if (entry.IsInUse() && entry._behaveInstance->_pIdBehave() == idBehave) return entry.StopUse();
    }
}

void BehavePool::ClearBehavePool() {
    // Behaviour by behaviour, each one's instances in the order they were made.
    for (auto& [id, entries] : _behaves) {
        for (BehaveData& entry : entries) entry.ResetAll();
    }
    _behaves.clear();
}

BehavePool::BehaveData* BehavePool::FindExistingBehaviour(int behaviourId) {
    for (BehaveData& entry : _behaves[behaviourId]) {
        if (!entry.IsInUse()) return &entry;
    }
    return nullptr;
}

void BehavePool::BehaveData::ResetAll() {
    _inUse = false;
    _behaveInstance.reset();
}

void BehavePool::BehaveData::StartUse(BrainActorBase& brain) {
    _inUse = true;
    _behaveInstance->_pOwnerBrain(&brain);
}

void BehavePool::BehaveData::StopUse() {
    _inUse = false;
    _behaveInstance->Shutdown();
}
