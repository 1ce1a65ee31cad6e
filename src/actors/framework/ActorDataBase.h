/// An actor's tuning values and id, and the table of all actors.
#pragma once

#include <map>

#include "actors/framework/ActorFwd.h"
#include "core/blueprints/DataBlueprintBehaviour.h"

namespace TavrinActor {

class ActorDataBase : public DataBlueprints::DataBlueprintBehaviour {
public:
    static constexpr float HEALTH_MAX_DEFAULT = 100;

    static void Describe(engine::Type<ActorDataBase>& type);

    /// Copies the template of that name, for actors that are not pooled. None when it is not an actor.
    static engine::Ref<ActorLogicBase> CreateActor(const std::string& name, engine::Vector3 position,
                                                   const DataBlueprint* bp);
    static engine::Ref<ActorLogicBase> CreateActor(const std::string& name, engine::Vector3 position,
                                                   engine::Quaternion rotation, const DataBlueprint* bp);
    static void DestroyActor(int idActor);
    static bool FindActor(int idActor, engine::Ref<ActorLogicBase>& actor);
    static bool ActorExists(int idActor);
    /// Rebuilt by the first read after a change: copy it before creating or destroying actors.
    static const std::vector<int>& _pActorIds();
    static const std::map<int, engine::Ref<ActorLogicBase>>& _pActorDict();

    /// Kept through every life of a pooled actor, and never given to another.
    int _pIdActor() const { return _idActor; }
    const std::string& _pMoveSystClassName() const { return _moveSystType; }

    float _healthMaxBase = 0;

protected:
    void OnWake() override;
    void OnDestroy() override;

    /// Places a new actor and gives it its blueprint. An object that is no actor is destroyed.
    static engine::Ref<ActorLogicBase> SetUpActor(engine::Ref<engine::SceneObject> object, engine::Vector3 position,
                                                  engine::Quaternion rotation, const DataBlueprint* bp);

    std::string _moveSystType;
    int _idActor = -1;
    engine::Ref<ActorLogicBase> _actorLogicBase;
    engine::Ref<ActorMessagesBase> _actorMsgBase;
};

}  // namespace TavrinActor
