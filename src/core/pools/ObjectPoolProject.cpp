#include "core/pools/ObjectPoolProject.h"

#include "core/pools/PrefabPool.h"
#include "engine/base/Global.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

constexpr const char* DEBUG_LOG_PREFIX = "ObjectPoolProject - ";

struct LiveRegistry {
    Ref<SceneObject> _instancePrivate;
    Ref<ObjectPoolProject> _instanceGamePlay;
    Ref<PrefabPool> _poolInUse;
};

LiveRegistry& Live() { return Global<LiveRegistry>(); }

Ref<PrefabPool> FindPool(Ref<SceneObject> root, ePooledObjects pool) {
    const Ref<SceneObject> child = root ? root->FindChild(EnumName(pool)) : nullptr;
    return child ? child->GetComponent<PrefabPool>() : nullptr;
}

}  // namespace

void ObjectPoolProject::Describe(Type<ObjectPoolProject>& type) {
    type.Field("_poolObject", &ObjectPoolProject::_poolObject);
}

Ref<ObjectPoolProject> ObjectPoolProject::_pInstance() { return Live()._instanceGamePlay; }

void ObjectPoolProject::OnWake() {
    Live()._instancePrivate = Owner();
    Live()._instanceGamePlay = this;
}

bool ObjectPoolProject::LookUpPoolForUse(ePooledObjects pool) {
    Live()._poolInUse = FindPool(Live()._instancePrivate, pool);
    return static_cast<bool>(Live()._poolInUse);
}

Ref<SceneObject> ObjectPoolProject::GetObjectFromPool(ePooledObjects pool) {
    if (LookUpPoolForUse(pool)) return Live()._poolInUse->Instantiate();
    Log::Info(DEBUG_LOG_PREFIX + std::string("GetObjectFromPool, pool requested not found: ") + EnumName(pool));
    return nullptr;
}

void ObjectPoolProject::ReturnObjectToPool(ePooledObjects pool, Ref<SceneObject> obj) {
    if (!obj) return;
    if (LookUpPoolForUse(pool)) return Live()._poolInUse->Destroy(obj);
    Log::Info(DEBUG_LOG_PREFIX + std::string("ReturnObjectToPool, pool requested not found: ") + EnumName(pool));
    Destroy(obj);
}

void ObjectPoolProject::OfflineCreateInstances() {
    Live()._instancePrivate = Owner();
    for (int value = 0; value < static_cast<int>(ePooledObjects::NUM_POOLS); ++value) {
        if (const auto pool = FindPool(Owner(), static_cast<ePooledObjects>(value))) {
            pool->OfflineDestroyInstances();
            pool->OfflineCreateInstances();
        }
    }
}

void ObjectPoolProject::OnStartInitialising() {
    _initialisationState = InitialisationState::INITIALISING;
    if (std::exchange(_poolObjectsPopulated, true)) return;
    for (size_t i = 0; i < _poolObject.size(); ++i) {
        const Ref<SceneObject> source = _poolObject[i];
        if (!source) continue;
        if (const Ref<SceneObject> copy = Instantiate(source)) {
            copy->SetName(source->Name());
            copy->SetParent(Owner());
        } else {
            Log::Info(fmt::format("{}Failed to instantiate pool gameobject {} from prefab '{}'", DEBUG_LOG_PREFIX, i,
                                  source->Name()),
                      Owner());
        }
    }
}

InitialisationState ObjectPoolProject::OnUpdateInitialising() {
    if (_currentPoolInit < ePooledObjects::NUM_POOLS) {
        if (const auto pool = FindPool(Owner(), _currentPoolInit)) pool->SafeInitialize();
        _currentPoolInit = static_cast<ePooledObjects>(static_cast<int>(_currentPoolInit) + 1);
    } else {
        _poolChildrenPopulated = true;
        _initialisationState = InitialisationState::FINISHED;
    }
    return _initialisationState;
}
