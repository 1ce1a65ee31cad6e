/*
 * Records the callbacks of Probe components in a journal and checks their order while objects are
 * spawned, stepped, copied, reparented and destroyed. TakeJournal hands over what has gathered
 * since it was last called, so each check covers just the steps before it. Other tests act from
 * inside a callback through onHook, or check which references outlive a copy or a scene change.
 */
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

using namespace engine;
using namespace probe;

TEST_F(SceneTest, CallbacksComeInOrder) {
    Resources::AddText("A.json", R"({"components": {"Probe": {}}, "children": [
        {"name": "Off", "components": {"Probe": {"enabled": false}}},
        {"name": "Hidden", "active": false, "components": {"Probe": {}}},
        {"name": "B", "components": {"Probe": {}}}]})");
    const Ref<SceneObject> a = Instantiate(Resources::Load<SceneObject>("A"));
    // Off wakes because its object is active, but its disabled component gets no enable. Hidden is
    // inactive and does not even wake.
    EXPECT_EQ(TakeJournal(), "A(Clone).wake A(Clone).enable Off.wake B.wake B.enable");

    a->SetName("A");
    Time::SetFixedStep(1.0f / 60);
    Step();
    EXPECT_EQ(TakeJournal(), "A.start B.start A.fixed B.fixed A.frame B.frame A.late B.late");

    a->SetActive(false);
    a->SetActive(true);
    Time::SetScale(0);
    // Destroy waits for the end of the frame, so frame and late still come first. At scale 0 there
    // is no fixed call, and Hidden, never woken, gets no destroy.
    Destroy(a);
    Step();
    EXPECT_EQ(TakeJournal(),
              "A.disable B.disable A.enable B.enable A.frame B.frame A.late B.late "
              "A.disable A.destroy Off.destroy B.disable B.destroy");
    EXPECT_FALSE(a);
}

TEST_F(SceneTest, ACallbackMayDestroyItsOwnerOrThrowAndTheFrameGoesOn) {
    const Ref<Probe> suicidal = Add<Probe>("Suicidal"), careless = Add<Probe>("Careless");
    Add<Probe>("Bystander");
    suicidal->onHook = [&](const std::string& hook) {
        if (hook == "frame") DestroyNow(suicidal->Owner());
    };
    careless->onHook = [&](const std::string& hook) {
        // Bystander's frame callback comes after this one, so its entry in the journal shows that
        // the error stopped only this callback.
        if (hook == "frame") suicidal->speed = 1;
    };
    Step();
    EXPECT_FALSE(suicidal);
    EXPECT_EQ(TakeErrors("destroyed, in Careless (Probe)"), 1);
    EXPECT_THAT(TakeJournal(), testing::EndsWith("Bystander.frame Careless.late Bystander.late"));
}

TEST_F(SceneTest, CopiesRemapInnerReferencesAndKeepOuterOnes) {
    const Ref<SceneObject> source = Spawn(R"({"components": {"Probe": {"other": "#Child", "objects": [".", null]}},
        "children": [{"name": "Child", "components": {"Probe": {"speed": 3}}}]})");
    const Ref<SceneObject> outsider = SceneObject::Create();
    source->GetComponent<Probe>()->objects[1] = outsider;

    // The copy becomes a child of its own source. It must still have one child, so it cannot have
    // been copied into itself.
    const Ref<SceneObject> copy = Instantiate(source, source);
    const Ref<Probe> probe = copy->GetComponent<Probe>();
    EXPECT_EQ(copy->ChildCount(), 1);
    EXPECT_EQ(probe->other->Owner(), copy->FindChild("Child"));
    EXPECT_EQ(probe->other->speed, 3);
    EXPECT_EQ(probe->objects, (std::vector{copy, outsider}));
}

TEST_F(SceneTest, ASingleLoadDestroysTheOldSceneFirstAndSparesWhatIsKept) {
    Resources::AddText("scenes/Next.json", R"({"objects": [{"name": "New", "components": {"Probe": {}}}]})");
    Add<Probe>("Old");
    const Ref<Probe> kept = Add<Probe>("Kept");
    kept->Owner()->KeepAcrossScenes();
    // A disabled Probe gets no frame callbacks, which would otherwise break up the run of entries
    // expected below.
    kept->SetEnabled(false);

    const auto load = Scenes::LoadAsync("Next");
    ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
    EXPECT_THAT(TakeJournal(), testing::HasSubstr("Old.disable Old.destroy New.wake New.enable New.start"));
    EXPECT_FALSE(load->hasFailed);

    EXPECT_TRUE(Scenes::Load("Next", SceneLoadMode::Additive));
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_EQ(TakeErrors("Nowhere"), 1);
    // Kept and one New from each of the two loads; the failed load has destroyed nothing.
    EXPECT_EQ(FindComponents<Probe>().size(), 3u);

    std::vector<std::string> last;
    kept->onHook = [&](const std::string& hook) { last.push_back(hook); };
    StopEngine();
    EXPECT_THAT(last, testing::ElementsAre("quit", "destroy"));
}

TEST_F(SceneTest, ARoutineOnAComponentAddedDuringDestructionEndsWithTheObject) {
    const Ref<Probe> doomed = Add<Probe>("Doomed");
    const auto idle = []() -> Routine { co_await Seconds(100); };
    RoutineHandle routine;
    doomed->onHook = [&](const std::string& hook) {
        // The routine would wait for 100 s, so only the destruction under way can have ended it by
        // the time of the check.
        if (hook == "destroy") routine = doomed->Owner()->AddComponent<Probe>()->StartRoutine(idle());
    };
    DestroyNow(doomed->Owner());
    EXPECT_TRUE(routine);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseAndPosesFollowTheirParents) {
    const Ref<SceneObject> parent = Spawn(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<SceneObject> child = Spawn(R"({"position": [14, 0, 0]})");
    child->SetParent(parent);
    // The child is 4 units along world x, which is the parent's z after its turn by 90 degrees;
    // the scale of 2 halves that to (0, 0, 2).
    EXPECT_EQ(child->LocalPosition(), Vector3(0, 0, 2));
    EXPECT_EQ(child->Forward(), Vector3::Forward());
    EXPECT_EQ(child->WorldScale(), Vector3::One());

    const uint32_t version = child->WorldVersion();
    parent->SetEulerAngles({});
    // The local (0, 0, 2) is doubled by the scale and no longer turned, so it is added to (10, 0,
    // 0) as (0, 0, 4).
    EXPECT_EQ(child->Position(), Vector3(10, 0, 4));
    EXPECT_NE(child->WorldVersion(), version);

    // Both calls are refused with one error each: an object cannot go below its own child, and 32
    // is no valid layer.
    parent->SetParent(child);
    child->SetLayer(32);
    EXPECT_EQ(TakeErrors(), 2);
}
