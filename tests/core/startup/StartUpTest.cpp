/*
 * Loads scenes whose components initialise step by step, and checks order, dependencies and
 * completion. NotedStep writes its object's name to a global journal when it starts, and Started
 * reads and empties that journal, so an assertion sees what began since the last look. Stepping
 * the engine moves the queue on, which is why tests count steps or wait with StepUntil. The last
 * test drives JobManager directly, without a scene.
 */
#include "core/CoreTest.h"
#include "core/blueprints/DataBlueprintBehaviour.h"
#include "core/pools/ObjectPoolProject.h"
#include "core/startup/InitialisationFacade.h"
#include "engine/scene/Scenes.h"

using namespace engine;

namespace {

struct Journal {
    std::string text;
};

/// Notes its name when it starts, and finishes after that many passes.
struct NotedStep : InitialisationObject {
    static void Describe(Type<NotedStep>& type) {
        type.Base<InitialisationObject>().Field("_passes", &NotedStep::_passes);
    }

    void startInitialising() override {
        Global<Journal>().text += Owner()->Name() + ";";
        _currentState = InitialisationState::INITIALISING;
    }
    InitialisationState updateInitialisation() override {
        // The count drops before the comparison, so 1 finishes on the first pass and 3 on the
        // third.
        return --_passes > 0 ? _currentState : InitialisationState::FINISHED;
    }

    int _passes = 1;
};

struct PooledBike : DataBlueprints::DataBlueprintBehaviour {
    static void Describe(Type<PooledBike>& type) {
        type.Base<DataBlueprintBehaviour>().Field("_speed", &PooledBike::_speed).Field("_health", &PooledBike::_health);
    }

    float _speed = 0;
    int _health = 0;
};

class StartUpTest : public CoreTest<NotedStep, PooledBike> {
protected:
    static std::string StepJson(const std::string& name, const std::string& fields = "") {
        return R"({"name": ")" + name + R"(", "components": {"NotedStep": {)" + fields + "}}}";
    }
    static void LoadScene(const std::string& objects) {
        Scenes::Mount("Test", R"({"objects": [)" + objects + "]}");
        // A failed assertion here leaves this helper but not the calling test, which goes on to
        // its own checks.
        ASSERT_TRUE(Scenes::Load("Test"));
    }
    static std::string Started() { return std::exchange(Global<Journal>().text, ""); }
    static bool HasFinished() { return InitialisationFacade::_pInstance()->_pHasFinished(); }
};

TEST_F(StartUpTest, ASceneStartsItsPoolsInOrderAndTheirObjectsAreFilledFromBlueprints) {
    // The keys carry the field types. Scout takes its health of 3 from its parent Bike and
    // overrides the speed, 55 instead of 40.
    AddJson("blueprints/Bike", R"({"float _speed": 40, "int _health": 3})");
    AddJson("blueprints/enemies/Scout", R"({"parent": "Bike", "float _speed": 55})");
    AddJson("Scout", R"({"components": {"PooledBike": {"_initialisationType": "AWAKE", "_blueprintName": "Scout"}}})");
    // Pool objects are named after values of ePooledObjects. This one is a resource listed in
    // _poolObject, while ENEMY_SMALL is a child already placed in the scene.
    AddJson("pools/NPC_NEON_CAR_2",
            R"({"components": {"PrefabPool": {"_prefabs": [["Scout", 1]], "_onInstantiateFailed": "GROW_BY_ONE"}}})");
    LoadScene(StepJson("Ride", R"("_initDepends": ["/Pools"])") + R"(,
        {"name": "Pools", "components": {"ObjectPoolProject": {"_poolObject": ["pools/NPC_NEON_CAR_2"]},
                                         "InitialisationProxy": {"_targetScript": ".:ObjectPoolProject"}},
         "children": [{"name": "ENEMY_SMALL", "components": {"PrefabPool": {"_prefabs": [["Scout", 1]]}}}]})");

    ASSERT_TRUE(StepUntil([] {
        return ObjectPoolProject::_pInstance()->_pInitialisationState() != InitialisationState::WAITING_TO_START;
    }));
    // One pool a step, in the order of ePooledObjects: ready on the step after the last.
    Step(static_cast<int>(ePooledObjects::NUM_POOLS) - 1);
    EXPECT_FALSE(ObjectPoolProject::_pInstance()->_pPoolsReadyForUse());
    Step();
    EXPECT_TRUE(ObjectPoolProject::_pInstance()->_pPoolsReadyForUse());
    // Ride depends on Pools but gets its turn one step after the pools are ready, so nothing has
    // started yet.
    EXPECT_EQ(Started(), "");
    Step();
    EXPECT_EQ(Started(), "Ride;");

    const auto bike = ObjectPoolProject::GetObjectFromPool(ePooledObjects::ENEMY_SMALL);
    EXPECT_EQ(bike->GetComponent<PooledBike>()->_speed, 55);
    EXPECT_EQ(bike->GetComponent<PooledBike>()->_health, 3);
    // The single copy is out and this pool does not grow, unlike the car pool below, which serves
    // two requests from one initial copy.
    EXPECT_FALSE(ObjectPoolProject::GetObjectFromPool(ePooledObjects::ENEMY_SMALL));
    ObjectPoolProject::ReturnObjectToPool(ePooledObjects::ENEMY_SMALL, bike);
    EXPECT_EQ(ObjectPoolProject::GetObjectFromPool(ePooledObjects::ENEMY_SMALL), bike);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(ObjectPoolProject::GetObjectFromPool(ePooledObjects::NPC_NEON_CAR_2));

    // No pool for NPC_BUS is set up here, so the returned object is destroyed and gone after a
    // step. This call and the request after the scene change account for the two reports.
    ObjectPoolProject::ReturnObjectToPool(ePooledObjects::NPC_BUS, bike);
    Step();
    EXPECT_FALSE(bike);
    LoadScene("");
    EXPECT_FALSE(ObjectPoolProject::GetObjectFromPool(ePooledObjects::ENEMY_SMALL));
    EXPECT_EQ(TakeLog(LogType::Info, "pool requested not found"), 2);
}

TEST_F(StartUpTest, NumberedStepsRunInTheOrderOfTheirNumbersAndTiesInTheOrderQueued) {
    // Prefixes are compared part by part: 01.2 comes before 1.10 because 2 is less than 10,
    // although 1.10 is the smaller decimal. A name without a number goes first, and a bare 2 does
    // not sort ahead of the earlier queued 2.0.
    std::string children = StepJson("2.0 C") + "," + StepJson("1.10 B", R"("_passes": 3)") + "," + StepJson("Menu") +
                           "," + StepJson("01.2 A");
    std::string expected = "Menu;01.2 A;1.10 B;2.0 C;";
    // Enough ties for an unstable sort to swap some.
    for (int i = 0; i < 40; ++i) {
        children += "," + StepJson(fmt::format("2 Tie{}", i));
        expected += fmt::format("2 Tie{};", i);
    }
    LoadScene(R"({"components": {"InitialisationFacade": {"_orderByNumberPrefix": true}}, "children": [)" + children +
              "]}");
    EXPECT_TRUE(StepUntil(HasFinished));
    EXPECT_EQ(Started(), expected);
}

TEST_F(StartUpTest, FinishedListenersAreToldOnceAndDestroyedStepsReleaseTheirWaiters) {
    LoadScene(StepJson("Waiter", R"("_initDepends": ["/Endless", "/Asleep"])") + "," +
              StepJson("Endless", R"("_passes": 9999)") +
              R"(, {"name": "Asleep", "active": false, "components": {"NotedStep": {}}})");
    int finishes = 0;
    InitialisationFacade::_pInstance()->_pOnFinished().Add([&] { ++finishes; });
    for (const auto root : SceneRoots()) {
        // The two blockers are removed one at a time, and while one is left Waiter has to hold.
        // Endless would need 9999 passes, and the inactive Asleep does not start at all, yet it
        // still blocks.
        if (root->Name() != "Endless" && root->Name() != "Asleep") continue;
        Step(3);
        EXPECT_FALSE(HasFinished());
        DestroyNow(root);
    }
    Step();
    EXPECT_EQ(Started(), "Endless;Waiter;");
    EXPECT_EQ(finishes, 1);

    LoadScene(StepJson("Later"));
    // A new scene makes the facade unfinished again, but the old listener has had its one call.
    EXPECT_FALSE(HasFinished());
    EXPECT_TRUE(StepUntil(HasFinished));
    EXPECT_EQ(finishes, 1);
}

TEST_F(StartUpTest, AProxyRefusesAComponentThatIsNoTarget) {
    Spawn(R"({"components": {"PooledBike": {}, "InitialisationProxy": {"_targetScript": ".:PooledBike"}}})");
    EXPECT_EQ(TakeErrors("does not implement ITarget interface"), 1);
    // The refused target must not leave an entry that keeps the queue waiting.
    EXPECT_TRUE(HasFinished());
}

struct ScriptedJob : Object, JobManager::IJob {
    std::string _pName() const override { return "job"; }
    bool Start() override { return onStart(); }
    void Update() override {}
    bool _pIsFinished() const override { return isFinished; }

    std::function<bool()> onStart = [] { return true; };
    bool isFinished = false;
};

TEST(JobManagerTest, JobsMayRefuseToStartLeaveDuringAPassAndGainDependencies) {
    JobManager manager;
    ScriptedJob leaver, hesitant, late;
    // The job removes itself while Update is working through the jobs, so the pass has to cope
    // with a list that changes under it.
    leaver.onStart = [&] { return manager.UnregisterJob(&leaver), true; };
    // The first call refuses, so the job is still WAITING_TO_START after one pass and is RUNNING
    // after the second.
    hesitant.onStart = [attempts = 0]() mutable { return ++attempts == 2; };
    manager.RegisterJob(&leaver, true);
    manager.RegisterJob(&hesitant, true);
    const auto stateAfterPass = [&] { return manager.Update(), manager.FindJobData(&hesitant)->_state; };

    EXPECT_EQ(stateAfterPass(), JobManager::EJobState::WAITING_TO_START);
    EXPECT_FALSE(manager._pHasAllJobsFinished());
    EXPECT_EQ(stateAfterPass(), JobManager::EJobState::RUNNING);
    // late is known to the manager through this dependency alone and is not enabled yet, so
    // hesitant, though done, has to stay in WAITING_TO_FINISH.
    manager.AddDependency(&hesitant, &late);
    hesitant.isFinished = late.isFinished = true;
    EXPECT_EQ(stateAfterPass(), JobManager::EJobState::WAITING_TO_FINISH);
    manager.EnableJob(&late);
    // Enabling late takes two passes to show: after the first hesitant still waits, after the
    // second it is FINISHED.
    EXPECT_EQ(stateAfterPass(), JobManager::EJobState::WAITING_TO_FINISH);
    EXPECT_EQ(stateAfterPass(), JobManager::EJobState::FINISHED);
    EXPECT_TRUE(manager._pHasAllJobsFinished());
}

}  // namespace
