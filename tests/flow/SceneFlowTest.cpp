/*
 * Runs the flow together with real scene loading: links start loads, the loading location stands
 * in until the new scene is ready, and failed or competing loads must not stop the flow. The
 * fixture registers small scenes and a chart as texts and boots from a scene that holds the flow
 * components. Later tests cover the plain loaders, the first launch check, named references and
 * delayed signals in the same running game.
 */
#include "engine/assets/Resources.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/FlowController.h"
#include "flow/FlowFacade.h"
#include "flow/scenes/DefaultSceneLoader.h"
#include "flow/scenes/FlowSceneLoader.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/startup/FirstLaunchChecker.h"
#include "flow/utility/SceneObjectReference.h"
#include "flow/utility/SignalSender.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class SceneFlowTest : public GameClassesTest {
protected:
    void Register(Registry& registry) override {
        GameClassesTest::Register(registry);
        Resources::AddText("scenes/TestBoot.json", R"({"objects": [{"name": "Flow", "components": {
            "FlowFacade": {"_flowSourceData": "TestFlow"}, "FlowController": {},
            "FlowSceneLoader": {"_defaultLoadingLocation": "Loading", "_emptyScene": "Empty", "_checkSceneInitialization": true}}}]})");
        Resources::AddText("scenes/Empty.json", R"({"objects": []})");
        Resources::AddText("scenes/Slow.json",
                           R"({"objects": [{"name": "Slow", "components": {"LoadingScreenDelayer": {}}}]})");
        Resources::AddText("scenes/Extra.json", R"({"objects": [{"name": "Extra"}]})");
        // "Menu" and "Loading" ignore scenes, so entering them starts no load. "Again" leads to
        // the same level as "Go" but clears the old scene first.
        Resources::AddText("TestFlow.json", R"({"StartLocation": "Menu",
            "Global": {"links": [{"link": "Go", "location": "Level"}, {"link": "Odd", "location": "Odd"},
                {"link": "Again", "location": "Level", "scene": {"clearSceneOnEnter": true}}]},
            "Menu": {"scene": {"ignore": true}}, "Loading": {"scene": {"ignore": true}}, "Level": {"scene": "Slow"},
            "Odd": {"scene": {"onLoadedLink": "Go", "scenes": [{"name": "Pack", "assetBundle": true}, "Unknown",
                {"name": "Extra", "additive": true}, {"name": "Extra", "additive": true}]}}})");
    }
    std::string FirstScene() override { return "TestBoot"; }

    // The facade comes with the first scene, so the tests may use Flow() without a check after
    // this wait.
    void SetUp() override {
        GameClassesTest::SetUp();
        ASSERT_TRUE(StepUntil([] { return static_cast<bool>(Flow()); }));
    }

    static Ref<FlowFacade> Flow() { return Facades<FlowFacade>::Instance(); }
    bool Reaches(const std::string& location) {
        return StepUntil([&] { return Flow()->CurrentLocation() == location; }, 3);
    }
};

}  // namespace

TEST_F(SceneFlowTest, ALinkLeadsThroughTheLoadingLocationOnceNothingBlocksIt) {
    // The first request fills the handle and the second counts on the same one. The handle is
    // emptied by the release that matches the last request.
    std::optional<int> blocker;
    const Ref<FlowSceneLoader> loader = FlowSceneLoader::_pInstance();
    // Asked for twice on one handle, as nested exit jobs do: it holds until released as often.
    loader->RequestSceneLoadBlocker(blocker, "test");
    loader->RequestSceneLoadBlocker(blocker, "test");
    Flow()->FollowLink("Go");
    StepSeconds(0.5f);
    EXPECT_FALSE(SceneObject::Find("Slow"));
    loader->ReleaseSceneLoadBlocker(blocker);
    StepSeconds(0.5f);
    EXPECT_FALSE(SceneObject::Find("Slow")) << "one request of two is still outstanding";
    ASSERT_TRUE(blocker);

    loader->ReleaseSceneLoadBlocker(blocker);
    EXPECT_FALSE(blocker);
    StepSeconds(0.5f);
    const Ref<SceneObject> first = SceneObject::Find("Slow");
    EXPECT_TRUE(first);
    EXPECT_EQ(Flow()->CurrentLocation(), "Loading") << "the new scene's start-up step is still running";
    EXPECT_TRUE(Reaches("Level"));
    // The loading location is a stopover and must not stay in the history, or a step back would
    // lead to it.
    EXPECT_FALSE(Flow()->Chart()->IsLocationInHistory("Loading"));

    // Game time stands still from here on, so this load must finish without it.
    Time::SetScale(0);
    Flow()->FollowLink("Again");
    EXPECT_TRUE(Reaches("Level"));
    // A Ref turns false once its object is destroyed, so this proves that the old "Slow" went and
    // a new one came.
    EXPECT_TRUE(!first && SceneObject::Find("Slow"));
}

TEST_F(SceneFlowTest, ScenesThatFailAreSkippedAndTheFlowGoesOnOnce) {
    // Of the four scenes listed, "Pack" and "Unknown" fail with a warning each, and "Extra",
    // listed twice, is there once. The link "Go" then leads on to "Level" in spite of the
    // failures.
    Flow()->FollowLink("Odd");
    ASSERT_TRUE(StepUntil([] { return SceneLoader::IsSceneLoadedLast("Extra"); }));
    EXPECT_EQ(std::ranges::count(SceneRoots(), "Extra", [](auto root) { return root->Name(); }), 1);
    EXPECT_TRUE(Reaches("Level"));
    EXPECT_EQ(TakeWarnings("Failed loading scene"), 2);
    EXPECT_EQ(TakeErrors("no scene named \"Unknown\""), 1);
}

TEST_F(SceneFlowTest, ASecondLoadIsRefusedWhileTheFirstIsStillWaitingToStart) {
    Flow()->FollowLink("Go");
    // One step leaves the first load asked for but not yet started. The second must be turned away
    // already then, and without being told as a failed load.
    Step();
    Flow()->FollowLink("Again");
    StepSeconds(2);
    EXPECT_EQ(TakeErrors("Scene loader busy"), 1);
    EXPECT_EQ(TakeWarnings("Failed loading scene"), 0);
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("Slow"));
}

TEST_F(SceneFlowTest, ALoadOverFramesStartsAtTheSecondFrameEnd) {
    const Ref<SceneLoader> loader = Add<SceneLoader>();
    loader->levelName = "Extra";
    loader->loadAdditively = true;
    ASSERT_TRUE(loader->AttemptLoadLevel({}));
    std::string started;  // after each frame: waiting, or loading (or done)
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        // The load may also be over within the frame, so a scene that is already there counts as
        // started.
        started += loader->isLoading() || SceneObject::Find("Extra") ? 'L' : '-';
    }
    EXPECT_EQ(started, "-L");
}

TEST_F(SceneFlowTest, TheDefaultLoaderWaitsForStartUpStepsWhenAsked) {
    bool isDone = false;
    EXPECT_FALSE(DefaultSceneLoader::ReloadLevel({}, false));
    // The case of a scene name matters: "Slow" exists, "slow" does not.
    EXPECT_FALSE(DefaultSceneLoader::LoadLevel("slow", true, false, false, {}, false));
    EXPECT_EQ(TakeErrors("null or empty") + TakeErrors("\"slow\" is not in build settings"), 2);

    EXPECT_TRUE(DefaultSceneLoader::LoadLevel(
        "Slow", false, false, false, [&] { isDone = true; }, true));
    StepSeconds(0.5f);
    // The scene's LoadingScreenDelayer is still at work after half a second, so the callback must
    // not have come yet.
    EXPECT_FALSE(isDone);
    EXPECT_TRUE(StepUntil([&] { return isDone; }));
}

TEST_F(SceneFlowTest, OnlyTheFirstRunIsTheFirstLaunch) {
    using TavrinEngine::FirstLaunchChecker;
    EXPECT_TRUE(FirstLaunchChecker::_pIsFirstLaunch());
    const std::string time = FirstLaunchChecker::_pFirstLaunchTime();
    StepSeconds(2);
    // Having asked before does not use up the answer: it stays true until the restart.
    EXPECT_TRUE(FirstLaunchChecker::_pIsFirstLaunch());
    Restart();
    EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_EQ(KeyValueStore::GetString("FLC_FiLaTi", "missing"), time);
}

TEST_F(SceneFlowTest, ARejectedDuplicateReferenceLeavesTheFirstFindable) {
    const Ref<SceneObjectReference> first = Add<SceneObjectReference>("Twin");
    // The refused twin is destroyed at once, and its end must not take away the name that the
    // first one holds.
    DestroyNow(Add<SceneObjectReference>("Twin")->Owner());
    EXPECT_EQ(TakeErrors("Already registered reference named 'Twin'"), 1);
    EXPECT_EQ(SceneObjectReference::FindGameObject("Twin"), first->Owner());
}

TEST_F(SceneFlowTest, SignalsGoOutOnceAndAfterTheirDelay) {
    struct Receiver : Component {
        static void Describe(Type<Receiver>& type) { type.Method("OnSignal", &Receiver::OnSignal); }
        void OnSignal(const std::string& text) { heard += text; }
        std::string heard;
    };
    // The type must be registered before Add, and Describe makes "OnSignal" known by its name,
    // which is all that a ReceiverItem holds.
    Global<Registry>().Add<Receiver>();
    const Ref<Receiver> receiver = Add<Receiver>();
    const auto item = [&](float delay, const char* text) {
        return ReceiverItem{receiver->Owner(), "OnSignal", delay, false, ReceiverItem::ArgType::String, text};
    };
    SignalSender sender{true, std::vector{item(0.5f, "late"), item(0, "now ")}};
    sender.SendSignals(receiver);
    sender.SendSignals(receiver);
    // The second send does nothing, or this would read "now now ". The item without a delay
    // arrives within the call, although it stands after the delayed one in the list.
    EXPECT_EQ(receiver->heard, "now ");
    StepSeconds(1);
    EXPECT_EQ(receiver->heard, "now late");
}
