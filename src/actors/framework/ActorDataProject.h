/// The Data of a pooled actor, and the creation of actors from pools.
#pragma once

#include "actors/framework/ActorDataBase.h"
#include "core/pools/PooledObjects.h"

class ActorDataProject : public ActorDataBase {
public:
    static void Describe(engine::Type<ActorDataProject>& type);

    /// None when the pool has nothing to give.
    static engine::Ref<ActorLogicBase> CreateActor(ePooledObjects objectPool, engine::Vector3 position,
                                                   const DataBlueprint* bp);
    static engine::Ref<ActorLogicBase> CreateActor(ePooledObjects objectPool, engine::Vector3 position,
                                                   engine::Quaternion rotation, const DataBlueprint* bp);
    /// All traffic, then all bikes. Those that have no pool, the parked ones and the player's, are destroyed.
    static void ReturnAllActors();

    const std::string& _pName() const { return _name; }
    ePooledObjects _pPool() const { return _pool; }
    void _pPool(ePooledObjects pool) { _pool = pool; }

private:
    std::string _name;
    std::string _poolTakenFrom;
    ePooledObjects _pool = ePooledObjects::ANY;
};
