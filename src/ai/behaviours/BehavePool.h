/// Owns every behaviour, and lends the free ones to brains.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "ai/behaviours/BehaveBase.h"

class BehavePool {
public:
    static BehavePool& _pInstance();

    BehavePool() = default;
    BehavePool(const BehavePool&) = delete;
    BehavePool& operator=(const BehavePool&) = delete;
    ~BehavePool() { ClearBehavePool(); }

    /// The oldest free instance, else a new one that the brain makes; none when it cannot.
    BehaveBase* GetBehaviour(int behaviourId, BrainActorBase& brain);
    void FreeBehaviour(int behaviourId, int idBehave);
    /// Only while nothing is lent out, which is when the pool goes at shutdown.
    void ClearBehavePool();

private:
    struct BehaveData {
        bool IsInUse() const { return _inUse; }
        /// Not in use, and without an instance.
        void ResetAll();
        void StartUse(BrainActorBase& brain);
        void StopUse();

        bool _inUse = false;
        std::unique_ptr<BehaveBase> _behaveInstance;
    };

    BehaveData* FindExistingBehaviour(int behaviourId);

    std::map<int, std::vector<BehaveData>> _behaves;
};
