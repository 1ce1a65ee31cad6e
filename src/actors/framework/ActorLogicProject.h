/// The Logic of an actor that comes from a pool and goes back to it.
#pragma once

#include "actors/framework/ActorLogicBase.h"
#include "core/pools/PooledObjects.h"

class ActorDataProject;
class ControllerSpawnerEnemy;

class ActorLogicProject : public ActorLogicBase {
public:
    static constexpr const char* DEBUG_LOG_PREFIX = "ActorLogicProject - ";

    engine::Ref<ActorDataProject> _pActorData() const;
    ePooledObjects _pPoolType() const;
    const std::string& _pBlueprintName() const;
    /// The spawner hears once, of the actor's death or of its return.
    void _pSpawner(engine::Ref<ControllerSpawnerEnemy> spawner) { _spawner = spawner; }

protected:
    void DisposeOfActorObject() override;
    void NotifySpawnControllerOfDeathOrDespawn() override;

    /// Whether the actor lies behind the oldest piece of road.
    bool IsBehindRoad() const;

private:
    engine::Ref<ControllerSpawnerEnemy> _spawner;
};
