/*
 * Keeps one table of actors by id, and creates, finds and destroys actors through it. Waking
 * enters an actor's logic under a fresh id and destruction takes it out; both mark the cached id
 * list as stale, and the next read rebuilds it. Creation copies a template, activates the copy,
 * then places it and applies the blueprint.
 */
#include "actors/framework/ActorDataBase.h"

#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/ActorMessagesBase.h"
#include "engine/assets/Resources.h"
#include "engine/base/Global.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinActor {

namespace {

struct ActorTable {
    int _nextIdActor = 0;
    bool _actorListDirty = false;
    std::vector<int> _actorsIds;
    std::map<int, Ref<ActorLogicBase>> _actorsDict;
};

ActorTable& Table() { return Global<ActorTable>(); }

}  // namespace

void ActorDataBase::Describe(Type<ActorDataBase>& type) {
    type.Base<DataBlueprintBehaviour>()
        .Field("_healthMaxBase", &ActorDataBase::_healthMaxBase)
        .Within(-1)
        .Field("_moveSystType", &ActorDataBase::_moveSystType)
        .State("_idActor", &ActorDataBase::_idActor);
}

void ActorDataBase::OnWake() {
    DataBlueprintBehaviour::OnWake();
    _actorLogicBase = GetComponent<ActorLogicBase>();
    _actorMsgBase = GetComponent<ActorMessagesBase>();
    // An actor that already has an id keeps it, and no second table entry is made.
    if (_idActor != -1) return;
    _idActor = Table()._nextIdActor++;
    Table()._actorsDict[_idActor] = _actorLogicBase;
    Table()._actorListDirty = true;
}

void ActorDataBase::OnDestroy() {
    // The exchange hands the old id to erase and leaves -1 behind, so the object no longer claims
    // an id.
    Table()._actorsDict.erase(std::exchange(_idActor, -1));
    Table()._actorListDirty = true;
}

const std::map<int, Ref<ActorLogicBase>>& ActorDataBase::_pActorDict() { return Table()._actorsDict; }

const std::vector<int>& ActorDataBase::_pActorIds() {
    ActorTable& table = Table();
    if (std::exchange(table._actorListDirty, false)) {
        table._actorsIds.clear();
        // The map is ordered by key, so the ids come out ascending.
        for (const auto& entry : table._actorsDict) table._actorsIds.push_back(entry.first);
    }
    return table._actorsIds;
}

bool ActorDataBase::ActorExists(int idActor) { return _pActorDict().contains(idActor); }

bool ActorDataBase::FindActor(int idActor, Ref<ActorLogicBase>& actor) {
    const auto found = _pActorDict().find(idActor);
    // The out parameter is overwritten even when the search fails, so a caller's earlier value
    // does not survive.
    actor = found != _pActorDict().end() ? found->second : nullptr;
    return static_cast<bool>(actor);
}

void ActorDataBase::DestroyActor(int idActor) {
    if (Ref<ActorLogicBase> actor; FindActor(idActor, actor)) Destroy(actor->Owner());
}

Ref<ActorLogicBase> ActorDataBase::CreateActor(const std::string& name, Vector3 position, const DataBlueprint* bp) {
    return CreateActor(name, position, Quaternion::Identity(), bp);
}

Ref<ActorLogicBase> ActorDataBase::CreateActor(const std::string& name, Vector3 position, Quaternion rotation,
                                               const DataBlueprint* bp) {
    const Ref<SceneObject> source = name.empty() ? nullptr : Resources::Load<SceneObject>(name);
    // An empty name and a template that fails to load both end in null.
    if (!source) return nullptr;
    const Ref<SceneObject> object = Instantiate(source);
    // It must be awake to take a blueprint.
    object->SetActive(true);
    return SetUpActor(object, position, rotation, bp);
}

Ref<ActorLogicBase> ActorDataBase::SetUpActor(Ref<SceneObject> object, Vector3 position, Quaternion rotation,
                                              const DataBlueprint* bp) {
    const auto logic = object->GetComponent<ActorLogicBase>();
    if (!logic) {
        Destroy(object);
        return nullptr;
    }
    logic->_pPosition(position);
    // Only the forward direction is taken from the rotation; a roll about that axis is not passed
    // on.
    logic->_pForward(rotation * Vector3::Forward());
    // Without a blueprint the actor keeps the one it has.
    if (bp) logic->_pDataBlueprint(bp);
    return logic;
}

}  // namespace TavrinActor
