/// Places objects from an object source, keeps track of them, and gives them back.
#pragma once

#include "core/pools/IObjectInstantiator.h"
#include "engine/scene/Component.h"

namespace TavrinEngine {

class ObjectSpawner : public engine::Component {
public:
    using Spawned = engine::Ref<engine::SceneObject>;
    using Callback = std::function<void(Spawned)>;

    class IOwner {
    public:
        virtual ~IOwner() = default;
        virtual void OnSpawned(Spawned object) = 0;
        virtual void OnDespawn(Spawned object) = 0;
    };

    /// For a component on the spawned objects.
    class ISpawnObject {
    public:
        virtual ~ISpawnObject() = default;
        virtual Spawned _pGameObject() const = 0;
        virtual engine::Ref<ObjectSpawner> _pSpawner() const = 0;
        // Shares its name with the getter and differs only by its argument, so a class that
        // implements the interface has to override both.
        virtual void _pSpawner(engine::Ref<ObjectSpawner> spawner) = 0;
        virtual void OnSpawned() = 0;
        virtual void OnDespawn() = 0;
    };

    class ISpawnPoints {
    public:
        virtual ~ISpawnPoints() = default;
        /// The position comes in as the spawner's own. False stops the spawning.
        virtual bool ChooseSpawnPoint(engine::Vector3& position) = 0;
    };

    // Ignores the position it is given and always returns true, so it never stops the spawning:
    // asked three times, it gives the same place three times.
    class SimpleSpawnPoint : public ISpawnPoints {
    public:
        explicit SimpleSpawnPoint(engine::Vector3 pos = {}) : _pos(pos) {}
        bool ChooseSpawnPoint(engine::Vector3& position) override {
            position = _pos;
            return true;
        }

    private:
        engine::Vector3 _pos;
    };

    static void Describe(engine::Type<ObjectSpawner>& type);

    // Tests the interface reference, not _objectInstantiator, so a scene object alone does not
    // make the spawner valid.
    bool _pIsValid() const { return static_cast<bool>(_objectInstantiatorInt); }
    // Runs on waking and can also be called from outside, so one spawner may go through it more
    // than once.
    void Initialize();

    Spawned SpawnObject(engine::Vector3 position);
    // By default onSpawned is an empty std::function, which throws when called, so test it before
    // each call.
    void SpawnObjects(int count, engine::Vector3 position, const Callback& onSpawned = nullptr);
    /// Without points it uses the default ones, and without those its own position.
    void SpawnObjects(int count, ISpawnPoints* points, const Callback& onSpawned = nullptr);
    void DespawnObject(Spawned object);
    void DespawnAll();

protected:
    // A derived class that overrides this without calling it has to run Initialize() itself.
    void OnWake() override { Initialize(); }
    void OnFrame() override;

private:
    struct ObjectData {
        Spawned _gameObject;
        engine::Ref<ISpawnObject> _spawnObject;
    };

    bool CanSpawn() const;
    Spawned SpawnAt(engine::Vector3 position, const Callback& onSpawned);
    // Takes the record by value, so the copy stays usable even if its entry in _objects is erased
    // during the call.
    void TellDespawn(ObjectData data);
    void Release(ObjectData data);
    void ReportFailedSpawn(const char* problem) const;
    // The iterator points into _objects, so adding or erasing records can invalidate it. Look the
    // record up again after a call that may spawn or despawn.
    std::vector<ObjectData>::iterator FindRecord(Spawned object);

    engine::Ref<engine::SceneObject> _owner;
    engine::Ref<IOwner> _ownerInt;
    engine::Ref<engine::SceneObject> _objectInstantiator;
    engine::Ref<IObjectInstantiator> _objectInstantiatorInt;
    engine::Ref<engine::SceneObject> _objectContainer;
    engine::Ref<engine::SceneObject> _defaultSpawnPoints;
    engine::Ref<ISpawnPoints> _defaultSpawnPointsInt;
    std::vector<ObjectData> _objects;
    bool _isFailedSpawnError = false;
    bool _isCheckRespawn = false;
};

class SpawnObjectUtils {
public:
    /// Lets a spawned object despawn itself.
    static void Despawn(ObjectSpawner::ISpawnObject& spawnObj);
};

}  // namespace TavrinEngine
