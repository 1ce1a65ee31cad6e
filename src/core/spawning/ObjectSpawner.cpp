/*
 * Spawns objects through an instantiator, places them, and records them until they are despawned.
 * Initialize must run first, since it resolves the configured objects to the interfaces used
 * everywhere else. The public spawn calls check validity and then meet in SpawnAt, which tells the
 * owner, the object and the callback in that order. Despawning drops the record, tells the object
 * and the owner, and hands the instance back to the instantiator.
 */
#include "core/spawning/ObjectSpawner.h"

#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace TavrinEngine {

namespace {

std::string Tagged(const char* message) { return std::string("[ObjectSpawner] ") + message; }

/// The interface on an optional object, which must have it when it is set.
template <class Interface>
Ref<Interface> Compose(Ref<SceneObject> object, const char* problem, Ref<SceneObject> context) {
    const Ref<Interface> found = object ? object->GetComponent<Interface>() : nullptr;
    // An unset object is not reported here; it just yields null, which suits the optional owner
    // and spawn points.
    if (object && !found) Log::Error(Tagged(problem), context);
    return found;
}

}  // namespace

void ObjectSpawner::Describe(Type<ObjectSpawner>& type) {
    type.Field("_owner", &ObjectSpawner::_owner)
        .Field("_objectInstantiator", &ObjectSpawner::_objectInstantiator)
        .Field("_objectContainer", &ObjectSpawner::_objectContainer)
        .Field("_defaultSpawnPoints", &ObjectSpawner::_defaultSpawnPoints)
        .Field("_isFailedSpawnError", &ObjectSpawner::_isFailedSpawnError);
}

void ObjectSpawner::Initialize() {
    _ownerInt = Compose<IOwner>(_owner, "Bad owner", Owner());
    _objectInstantiatorInt = Compose<IObjectInstantiator>(_objectInstantiator, "Bad object instantiator", Owner());
    if (!_objectInstantiator) Log::Error(Tagged("No object instantiator"), Owner());
    _defaultSpawnPointsInt = Compose<ISpawnPoints>(_defaultSpawnPoints, "Bad spawn points", Owner());
    // Initialising again forgets earlier objects without despawning them.
    _objects.clear();
    _isCheckRespawn = _objectInstantiatorInt && _objectInstantiatorInt->_pCanReuseInstances();
}

void ObjectSpawner::OnFrame() {
    // Drops records whose object reference has become null; no despawn notice is sent for them.
    std::erase_if(_objects, [](const ObjectData& data) { return !data._gameObject; });
}

void ObjectSpawner::ReportFailedSpawn(const char* problem) const {
    if (_isFailedSpawnError) Log::Warning(Tagged(problem), Owner());
}

bool ObjectSpawner::CanSpawn() const {
    if (!_pIsValid()) ReportFailedSpawn("Cannot spawn objects");
    return _pIsValid();
}

ObjectSpawner::Spawned ObjectSpawner::SpawnObject(Vector3 position) {
    return CanSpawn() ? SpawnAt(position, nullptr) : nullptr;
}

void ObjectSpawner::SpawnObjects(int count, Vector3 position, const Callback& onSpawned) {
    SimpleSpawnPoint point(position);
    SpawnObjects(count, &point, onSpawned);
}

void ObjectSpawner::SpawnObjects(int count, ISpawnPoints* points, const Callback& onSpawned) {
    if (!CanSpawn()) return;
    // Null selects the default points. If those are missing too, every object appears at the
    // spawner's own position.
    if (!points) points = _defaultSpawnPointsInt.Get();
    for (int i = 0; i < count; ++i) {
        Vector3 position = Owner()->Position();
        // A failed choice ends the whole batch: with a count of 5 and a failure on the third, two
        // objects have been handled and the rest are not tried. A failed instantiation only skips
        // its own turn, as the result of SpawnAt is ignored.
        if (points && !points->ChooseSpawnPoint(position)) return ReportFailedSpawn("Failed to choose spawn point");
        SpawnAt(position, onSpawned);
    }
}

ObjectSpawner::Spawned ObjectSpawner::SpawnAt(Vector3 position, const Callback& onSpawned) {
    const Spawned object = _objectInstantiatorInt->CreateInstance();
    if (!object) {
        ReportFailedSpawn("Failed to instantiate object");
        return nullptr;
    }
    const ObjectData data{object, object->GetComponent<ISpawnObject>()};
    // A reusing instantiator may return an object that is still recorded. It gets its despawn
    // notices and then its spawn notices, while the existing record stays, so _objects does not
    // grow or hold it twice.
    if (_isCheckRespawn && FindRecord(object) != _objects.end()) {
        TellDespawn(data);
    } else {
        _objects.push_back(data);
    }

    // Parent, position and activation come before the notices, so listeners see the object in
    // place.
    if (_objectContainer) object->SetParent(_objectContainer);
    object->SetPosition(position);
    object->SetActive(true);
    if (_ownerInt) _ownerInt->OnSpawned(object);
    if (data._spawnObject) {
        // Set before OnSpawned, so the object can already reach its spawner, even to despawn
        // itself.
        data._spawnObject->_pSpawner(this);
        data._spawnObject->OnSpawned();
    }
    if (onSpawned) onSpawned(object);
    return object;
}

std::vector<ObjectSpawner::ObjectData>::iterator ObjectSpawner::FindRecord(Spawned object) {
    return std::ranges::find_if(_objects, [&](const ObjectData& data) { return data._gameObject.Id() == object.Id(); });
}

void ObjectSpawner::DespawnObject(Spawned object) {
    if (!_pIsValid()) return;
    const auto record = FindRecord(object);
    if (record == _objects.end()) return Log::Warning(Tagged("Cannot despawn object"), object);
    // The record goes first, so that a listener that despawns it again does not recurse.
    const ObjectData data = *record;
    _objects.erase(record);
    Release(data);
}

void ObjectSpawner::DespawnAll() {
    if (!_pIsValid()) return;
    // Walks a copy, because DespawnObject erases from _objects. The lookup skips objects that a
    // listener has despawned in the meantime, which would otherwise log a warning.
    for (const ObjectData& data : std::vector(_objects)) {
        if (FindRecord(data._gameObject) != _objects.end()) DespawnObject(data._gameObject);
    }
}

void ObjectSpawner::Release(ObjectData data) {
    TellDespawn(data);
    // Tested after the notices, since a listener may have destroyed the object.
    if (data._gameObject) _objectInstantiatorInt->DestroyInstance(data._gameObject);
}

void ObjectSpawner::TellDespawn(ObjectData data) {
    if (!data._gameObject) return;
    if (data._spawnObject) data._spawnObject->OnDespawn();
    // The reference is tested again because OnDespawn may have destroyed its target. The spawner
    // is cleared only afterwards, so it is still available inside OnDespawn.
    if (data._spawnObject) data._spawnObject->_pSpawner(nullptr);
    if (_ownerInt) _ownerInt->OnDespawn(data._gameObject);
}

void SpawnObjectUtils::Despawn(ObjectSpawner::ISpawnObject& spawnObj) {
    // Does nothing once TellDespawn has cleared the spawner.
    if (const auto spawner = spawnObj._pSpawner()) spawner->DespawnObject(spawnObj._pGameObject());
}

}  // namespace TavrinEngine
