/*
 * Exercises PrefabPool and the on-demand pool with copies of two small templates, A with a witness
 * component and B without. The witness writes down the callbacks it receives, so a test can assert
 * their order as one string, and Take turns a run of allocations into first letters. Pools built
 * by the fixture start with three copies, in the order A, A, B.
 */
#include "core/CoreTest.h"
#include "core/pools/OnDemandPrefabPool.h"

using namespace engine;

namespace {

struct PoolWitness : Component, PrefabPool::IPoolCallbacks {
    void OnWake() override { calls += "wake "; }
    void OnInstantiated(Ref<PrefabPool>) override { calls += "made "; }
    void OnAllocatedFromPool() override { calls += "out "; }
    void OnReturnToPool() override { calls += "back "; }

    std::string calls;
};

struct WitnessPool : TavrinEngine::OnDemandPrefabPool<WitnessPool, PoolWitness> {
    Ref<SceneObject> _pPrefab() const override { return Resources::Load<SceneObject>("A"); }
};

class PrefabPoolTest : public CoreTest<PoolWitness> {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        AddJson("A", R"({"scale": 2, "components": {"PoolWitness": {}}})");
        AddJson("B", "{}");
    }

    /// Two copies of A and one of B.
    Ref<PrefabPool> Pool(const std::string& policy, const std::string& more = "") {
        // The text in more lands right after the policy inside the same JSON object, so it must
        // begin with a comma.
        return Spawn(R"({"position": [5, 0, 0], "components": {"PrefabPool": {"_initType": "AWAKE",
            "_prefabs": [["A", 2], ["B", 1]], "_onInstantiateFailed": ")" +
                     policy + "\"" + more + "}}}")
            ->GetComponent<PrefabPool>();
    }
    /// The first letters of the names of that many allocations; '-' for a failed one.
    static std::string Take(Ref<PrefabPool> pool, int count) {
        std::string names;
        while (count-- > 0) {
            const auto copy = pool->Instantiate();
            names += copy ? copy->Name()[0] : '-';
        }
        return names;
    }
    static std::string Calls(Ref<SceneObject> copy) { return copy->GetComponent<PoolWitness>()->calls; }
};

// Seven requests meet three copies. GROW_BY_ORIG goes 3, 6, 9 and GROW_DOUBLE 3, 6, 12, and the
// new copies repeat the template order A, A, B. USE_OLDEST shows the same letters, but by handing
// the same three copies out again.
TEST_F(PrefabPoolTest, EachPolicyAnswersExhaustionInItsOwnWay) {
    const std::tuple<const char*, const char*, int> cases[] = {{"FAIL", "AAB----", 3},
                                                               {"USE_OLDEST", "AABAABA", 3},
                                                               {"GROW_BY_ONE", "AABAABA", 7},
                                                               {"GROW_BY_ORIG", "AABAABA", 9},
                                                               {"GROW_DOUBLE", "AABAABA", 12}};
    for (const auto& [policy, names, size] : cases) {
        const auto pool = Pool(policy);
        EXPECT_EQ(Take(pool, 7), names) << policy;
        EXPECT_EQ(pool->_pPoolSize(), size) << policy;
        EXPECT_EQ(pool->_pActiveCount(), std::min(size, 7)) << policy;
        pool->ReturnAllToPool();
        EXPECT_EQ(pool->_pActiveCount(), 0) << policy;
    }
}

TEST_F(PrefabPoolTest, ACopyIsPlacedWhenTakenAndParkedWhenReturned) {
    const auto pool = Pool("FAIL");
    const auto holder = Spawn(R"({"scale": 10})");
    const auto copy = pool->AllocateFromPool(Vector3(1, 2, 3), {}, holder);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_EQ(copy->Position(), Vector3(1, 2, 3));
    // The local scale stays the template's 2; keeping the world size under a parent of scale 10
    // would have given 0.2.
    EXPECT_EQ(copy->LocalScale(), Vector3(2, 2, 2));

    pool->ReturnToPool(copy);
    // Returning twice repeats the callback but does not queue the copy twice: the four requests
    // below get the unused A, B, the returned A and then nothing.
    pool->ReturnToPool(copy);
    EXPECT_FALSE(copy->IsActive());
    EXPECT_EQ(copy->Position(), Vector3(5, 0, 0));
    EXPECT_EQ(Calls(copy), "made wake out back back ");
    EXPECT_EQ(Take(pool, 4), "ABA-");

    pool->ReturnToPool(holder);
    EXPECT_EQ(TakeErrors("ReturnToPool: Unexpected instance: "), 1);
}

TEST_F(PrefabPoolTest, UseOldestTakesACopyWithoutReturningIt) {
    const auto pool = Pool("USE_OLDEST");
    const auto destroyed = pool->Instantiate();
    const auto oldest = pool->Instantiate();
    pool->Instantiate();
    // The destroyed copy was the oldest, so reuse has to skip it. The copy handed out again gets
    // no return callback between its two allocations.
    DestroyNow(destroyed);
    EXPECT_EQ(pool->Instantiate(), oldest);
    EXPECT_EQ(Calls(oldest), "made wake out out ");
}

TEST_F(PrefabPoolTest, DestroyedCopiesLeaveThePoolAndGrowthGoesOn) {
    const auto pool = Pool("GROW_BY_ONE", R"(, "_isTrackUsage": true)");
    const auto inUse = pool->Instantiate();
    DestroyNow(inUse);
    pool->ReturnToPool(inUse);
    DestroyNow(pool->Owner()->FindChild("B(Clone)"));
    // The surviving A comes first, then four growths in the template order A, A, B, A. The two
    // destroyed copies no longer count, so the size is 1 + 4 = 5.
    EXPECT_EQ(Take(pool, 5), "AAABA");
    EXPECT_EQ(pool->_pPoolSize(), 5);
    EXPECT_EQ(TakeWarnings("- Has grown"), 4);
}

TEST_F(PrefabPoolTest, DestroyInstancesLeavesItUninitialised) {
    const auto pool = Pool("FAIL");
    const auto copy = pool->Instantiate();
    pool->DestroyInstances(true);
    EXPECT_FALSE(copy);
    // Destroying the copies also leaves the pool uninitialised, so a request fails with an error
    // until Initialize makes a new set.
    EXPECT_EQ(Take(pool, 1), "-");
    EXPECT_EQ(TakeErrors("Not initialized"), 1);
    pool->Initialize();
    EXPECT_EQ(Take(pool, 4), "AAB-");
}

TEST_F(PrefabPoolTest, CopiesMadeInATemplateAreAdoptedInPlay) {
    AddJson(
        "Stored",
        R"({"components": {"PrefabPool": {"_initType": "AWAKE", "_isCreateOffline": true, "_prefabs": [["A", 2]]}}})");
    const auto stored = Resources::Load<SceneObject>("Stored");
    ASSERT_TRUE(stored->GetComponent<PrefabPool>()->OfflineCreateInstances());

    const auto pool = Instantiate(stored)->GetComponent<PrefabPool>();
    // The copies stored in the template are cloned along with it and adopted, so there are two
    // children rather than four, and the witness has no "made" entry.
    EXPECT_EQ(pool->Owner()->ChildCount(), 2);
    EXPECT_EQ(Calls(pool->Instantiate()), "wake out ");
    EXPECT_EQ(Take(pool, 2), "A-");
    EXPECT_FALSE(pool->OfflineDestroyInstances());
    EXPECT_EQ(TakeErrors("Offline destroy not allowed when playing"), 1);
}

TEST_F(PrefabPoolTest, AnOnDemandPoolMakesItselfAndDoubles) {
    Ref<PoolWitness> last;
    // The bound is inclusive: with 16 initial copies the 17th request forces the doubling to 32,
    // and handing the last one back leaves 16 in use.
    for (int i = 0; i <= WitnessPool::INIT_POOL_SIZE; ++i) last = WitnessPool::_pInstance()->InstantiateTyped();
    EXPECT_EQ(last->Owner()->Name(), "A (Clone)");
    WitnessPool::_pInstance()->Destroy(last);
    EXPECT_EQ(WitnessPool::_pInstance()->_pPoolSize(), 32);
    EXPECT_EQ(WitnessPool::_pInstance()->_pActiveCount(), 16);
    WitnessPool::_pInstance()->ReturnToPool(Ref<PoolWitness>());
    EXPECT_EQ(TakeErrors("ReturnToPool: Unexpected instance: "), 1);
}

}  // namespace

TEST_F(PrefabPoolTest, AFileAskingForMoreCopiesThanARideCouldUseIsRefusedWithItsPlace) {
    // An empty size means the file must be refused. Both ends of the range, 0 and 1000, are
    // allowed, and 1001 is not.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {R"(["B", 2000000000])", {}}, {R"(["B", 100000])", {}},
        {R"(["B", -5])", {}},         {R"({"_prefab": "B", "_count": 1001})", {}},
        {R"(["B", 1000])", 1000},     {R"({"_prefab": "B", "_count": 0})", 0}};
    int files = 0;
    for (const auto& [entry, size] : cases) {
        const std::string name = "pools/Pool" + std::to_string(++files);
        // The line break puts _prefabs on the second line, which is the place the error must name.
        AddJson(name, std::string(R"({"components": {"PrefabPool": {"_initType": "AWAKE",)") + "\n\"_prefabs\": [" +
                          entry + "]}}}");
        const auto pool = Resources::Load<SceneObject>(name);
        EXPECT_EQ(TakeErrors(name + ".json:2: a pool makes 0 to 1000 copies of a template, not "), size ? 0 : 1)
            << entry;
        ASSERT_EQ(static_cast<bool>(pool), size.has_value()) << entry;
        if (pool) {
            EXPECT_EQ(Instantiate(pool)->GetComponent<PrefabPool>()->_pPoolSize(), size) << entry;
        }
    }
}
