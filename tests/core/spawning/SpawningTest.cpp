/*
 * Spawns pooled objects through ObjectSpawner and through InstanceManager, and checks that they
 * hear about both ends of their use. Spark answers the callbacks of either route, writing + at the
 * start and - at the end, so a balanced string means no missed or doubled notice. A pool with too
 * few copies forces reuse, and its active count shows whether copies were given back.
 */
#include "core/CoreTest.h"
#include "core/spawning/GameObjectUtils.h"
#include "core/spawning/InstanceManager.h"
#include "core/spawning/ObjectSpawner.h"

using namespace engine;
using namespace TavrinEngine;
using testing::ElementsAre;

namespace {

struct Spark : Component, ObjectSpawner::ISpawnObject, InstanceManager<Spark>::IInstance {
    Ref<SceneObject> _pGameObject() const override { return Owner(); }
    Ref<ObjectSpawner> _pSpawner() const override { return spawner; }
    void _pSpawner(Ref<ObjectSpawner> value) override { spawner = value; }
    void OnSpawned() override { calls += '+'; }
    void OnDespawn() override { calls += '-'; }

    void _pInstanceDestroyer(Ref<IObjectDestroyer<Spark>> value) override { destroyer = value; }
    void OnInstanceCreated() override { calls += '+'; }
    void OnDestroyInstance() override { calls += '-'; }

    Ref<ObjectSpawner> spawner;
    Ref<IObjectDestroyer<Spark>> destroyer;
    std::string calls;
};

struct SparkManager : InstanceManager<SparkManager, Spark> {};

class SpawningTest : public CoreTest<Spark, SparkManager> {
protected:
    /// An object with a reusing pool of those templates, and that further component.
    Ref<SceneObject> WithPool(const std::string& prefabs, const std::string& component) {
        AddJson("Spark", R"({"components": {"Spark": {}}})");
        AddJson("Empty", "{}");
        // The component argument is a whole JSON member, name and value. A reference written as
        // "." points at the same object, which is how a spawner or manager finds this pool.
        return Spawn(
            R"({"components": {"PrefabPool": {"_initType": "AWAKE", "_onInstantiateFailed": "USE_OLDEST", "_prefabs": )" +
            prefabs + "}, " + component + "}}");
    }
    static int InUse(Ref<SceneObject> object) { return object->GetComponent<PrefabPool>()->_pActiveCount(); }
};

TEST_F(SpawningTest, ASpawnerTellsAReusedObjectThatItDespawned) {
    const auto object = WithPool(R"([["Spark", 2]])", R"("ObjectSpawner": {"_objectInstantiator": "."})");
    const auto spawner = object->GetComponent<ObjectSpawner>();
    std::vector<Ref<Spark>> sparks;
    spawner->SpawnObjects(3, Vector3(1, 2, 3),
                          [&](Ref<SceneObject> spawned) { sparks.push_back(spawned->GetComponent<Spark>()); });
    EXPECT_EQ(sparks[2], sparks[0]);
    EXPECT_EQ(sparks[1]->Owner()->Position(), Vector3(1, 2, 3));

    SpawnObjectUtils::Despawn(*sparks[1]);
    // The object has already gone back, so this second despawn ends in a warning and not in
    // another -.
    spawner->DespawnObject(sparks[1]->Owner());
    EXPECT_EQ(TakeWarnings("Cannot despawn object"), 1);
    spawner->DespawnAll();
    // Three spawns met two copies, so the third took over the first. The string reads as spawned,
    // taken back, spawned again, and ended by DespawnAll.
    EXPECT_EQ(sparks[0]->calls, "+-+-");
    EXPECT_EQ(sparks[1]->calls, "+-");
    EXPECT_EQ(InUse(object), 0);
}

TEST_F(SpawningTest, ASpawnerWithoutASourceSaysSo) {
    const auto object =
        Spawn(R"({"components": {"ObjectSpawner": {"_isFailedSpawnError": true, "_objectInstantiator": "."}}})");
    EXPECT_FALSE(object->GetComponent<ObjectSpawner>()->SpawnObject({}));
    EXPECT_EQ(TakeErrors("Bad object instantiator"), 1);
    EXPECT_EQ(TakeWarnings("Cannot spawn objects"), 1);
}

TEST_F(SpawningTest, AManagerListsEachInstanceOnceAndGivesBackWhatItCannotUse) {
    const auto object = WithPool(R"([["Spark", 2]])", R"("SparkManager": {"_prefabPool": "."})");
    const auto manager = SparkManager::_pInstance();
    const auto first = manager->CreateInstance();
    const auto second = manager->CreateInstance();
    EXPECT_EQ(manager->CreateInstance(), first);
    // The reused instance moves to the end of the list and is not listed twice.
    EXPECT_THAT(manager->_pInstanceList(), ElementsAre(second, first));
    second->destroyer->DestroyObject(second);
    manager->DestroyAllInstances();
    // second was destroyed on its own, so DestroyAllInstances must not notify it again.
    EXPECT_EQ(second->calls, "+-");
    EXPECT_EQ(InUse(object), 0);

    // Copies of Empty lack a Spark while the pool's own object has one, so a search that climbed
    // to the parent would find the wrong component. The unusable copy must go back to the pool.
    const auto other = WithPool(R"([["Empty", 1]])", R"("Spark": {})");
    manager->SetPrefabPool(other->GetComponent<PrefabPool>());
    EXPECT_FALSE(manager->CreateInstance());
    EXPECT_EQ(InUse(other), 0);

    const auto rival = Add<SparkManager>();
    Step();
    EXPECT_FALSE(rival);
    EXPECT_EQ(SparkManager::_pInstance(), manager);
}

TEST_F(SpawningTest, AManagerThatIsInitialisedAgainConnectsOnce) {
    const auto object = WithPool("[]", R"("SparkManager": {"_initType": "MANUAL", "_prefabPool": "."})");
    SparkManager::_pInstance()->Initialize();
    SparkManager::_pInstance()->Initialize();
    EXPECT_EQ(TakeWarnings("Reinitializing"), 1);
    // If a repeated Initialize simply connected again, the count would be 2 and a freed copy would
    // be handled twice.
    EXPECT_EQ(object->GetComponent<PrefabPool>()->_OnSetInstanceStateFree.Count(), 1);
}

TEST_F(SpawningTest, ChildrenAreAddedFoundAndDetachedByComponent) {
    const auto parent = SceneObject::Create();
    const TypeInfo* spark = &TypeOf<Spark>();
    Ref<SceneObject> made, found;
    EXPECT_TRUE(GameObjectUtils::TryAddChildObject(parent, spark, "", "Child", true, made));
    // A child with this component already exists, so that one is returned instead of a new object.
    EXPECT_TRUE(GameObjectUtils::TryAddChildObject(parent, spark, "", "Second", true, found));
    EXPECT_EQ(found, made);
    EXPECT_FALSE(GameObjectUtils::TryAddChildObject(parent, spark, "Nowhere", "Third", false, found));
    EXPECT_TRUE(GameObjectUtils::TryRemoveChildObject(parent, spark, found) && found == made);
    // Finding nothing to remove still counts as success, so callers have to look at the returned
    // reference.
    EXPECT_TRUE(GameObjectUtils::TryRemoveChildObject(parent, spark, found) && !found);
}

}  // namespace
