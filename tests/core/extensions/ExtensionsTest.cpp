/*
 * Drives the extension helpers through a live scene: objects are spawned from JSON, frames are
 * advanced with Step, and the outcome is read from positions, call counts or the log. The fixture
 * supplies an animated player and a counting callback, which the timing tests hand to delayed
 * calls before they check _calls. Expected errors are taken out of the log by their text and
 * counted.
 */
#include "core/CoreTest.h"
#include "core/extensions/AnimationExtensions.h"
#include "core/extensions/GuiExtensions.h"
#include "core/extensions/SceneObjectExtensions.h"
#include "core/extensions/TimingExtensions.h"
#include "engine/scene/Time.h"

using namespace engine;
using namespace Extensions;

namespace {

struct Plain : Component {};

class ExtensionsTest : public CoreTest<Plain> {
protected:
    /// Its default clip moves the object from x = 2 to x = 4 in a second.
    Ref<ClipPlayer> Slider() {
        AddJson("Slide", R"({"class": "AnimationClip", "tracks": {".": {"position.x": [[0, 2, "Linear"], [1, 4]]}}})");
        return Spawn(R"({"components": {"ClipPlayer": {"clips": ["Slide"]}}})")->GetComponent<ClipPlayer>();
    }

    int _calls = 0;
    const std::function<void()> _count = [this] { ++_calls; };
};

TEST_F(ExtensionsTest, SearchesStampsAndClearsHierarchies) {
    const auto root = Spawn(
        R"({"children": [{"name": "Arm", "active": false, "children": [{"name": "Hand"}, {"name": "Ring"}]}, {"name": "Ring"}]})");
    root->SetName("Root");
    EXPECT_EQ(GetFullName(FindChildDeep(root, "Hand")), "/Root/Arm/Hand");
    // Two objects are named Ring; the shallower one is found although the one under Arm comes
    // first in depth-first order.
    EXPECT_EQ(GetFullName(FindChildDeep(root, "Ring")), "/Root/Ring");
    const auto arm = root->Child(0);
    SetTagRecursively(arm, "Enemy");
    EXPECT_EQ(FindChildrenWithTag(root, "Enemy"), arm->Hierarchy());

    DestroyChildren(root);
    EXPECT_EQ(root->ChildCount(), 0);
    // The children leave their parent at once but are destroyed only when a frame passes, so this
    // reference still holds until Step.
    EXPECT_TRUE(arm);
    Step();
    EXPECT_FALSE(arm);
}

TEST_F(ExtensionsTest, EnsuresAndInstantiatesComponents) {
    const auto object = SceneObject::Create();
    const auto added = EnsureComponent<Plain>(object, [&](Ref<Plain>) { ++_calls; });
    // The second call starts from a component instead of an object, finds Plain already there and
    // skips the callback, so the count stays at 1.
    EXPECT_EQ(EnsureComponent<Plain>(added, [&](Ref<Plain>) { ++_calls; }), added);
    EXPECT_EQ(_calls, 1);

    AddJson("Thing", R"({"components": {"Plain": {}}})");
    EXPECT_TRUE(Extensions::Instantiate<Plain>("Thing"));
    EXPECT_FALSE(Extensions::Instantiate<Text>("Thing"));
    EXPECT_FALSE(Extensions::Instantiate<Plain>("Nothing"));
    // The name carries (Clone), so the object had already been made when the component was found
    // missing.
    EXPECT_EQ(TakeErrors("Object \"Thing(Clone)\" does not have component \"engine.Text\" attached"), 1);
    EXPECT_EQ(TakeErrors("Couldn't load prefab \"Nothing\" from resources"), 1);
}

TEST_F(ExtensionsTest, PosingAClipLeavesItStopped) {
    const auto player = Slider();
    const std::pair<void (*)(Ref<ClipPlayer>, std::string_view), float> poses[] = {{SetToLastFrameOfAnim, 4},
                                                                                   {SetToFirstFrameOfAnim, 2},
                                                                                   {Extensions_QXVPTM::SetToEnd, 4},
                                                                                   {Extensions_QXVPTM::Reset, 2}};
    for (const char* name : {"", "Slide"}) {
        // The poses alternate between x = 4 and x = 2, so each call has to move the object and
        // cannot pass on the previous result.
        for (const auto& [pose, x] : poses) {
            pose(player, name);
            // A clip still playing would drift off its key within these frames, hence the exact
            // comparison afterwards.
            Step(5);
            EXPECT_EQ(player->Owner()->Position().x, x);
        }
    }
}

TEST_F(ExtensionsTest, RealTimeWorkGoesOnWhileTheGameIsPaused) {
    const auto player = Slider();
    Time::SetScale(0);
    player->StartRoutine(PlayUnscaledTime(player, _count));
    DoWithDelay(player, 1, _count);
    Invoke_TimeScaleIndependent(player, {"Count", _count}, 0);
    EXPECT_EQ(_calls, 1);
    Invoke_TimeScaleIndependent(player, {"Count", _count}, 1);
    Invoke(player, {"Count", _count}, 0.1f);
    // Half the clip takes x from 2 to 3. The 0.1 second Invoke follows game time, which stands
    // still, so the count stays at 1.
    Step(30);
    EXPECT_NEAR(player->Owner()->Position().x, 3, 0.05f);
    EXPECT_EQ(_calls, 1);
    // After 65 frames the one-second mark has passed: the end of the clip, DoWithDelay and the
    // real-time Invoke add three calls to the first.
    Step(35);
    EXPECT_EQ(_calls, 4);
}

TEST_F(ExtensionsTest, FrameDelaysSlotsAndInactiveTargets) {
    const auto target = Add<Plain>();
    Invoke_AfterFrames(target, {"Count", _count}, 0);
    EXPECT_EQ(_calls, 1);
    RoutineHandle slot;
    // Starting a routine in an occupied slot replaces the one held there, so three starts give one
    // call. With the immediate call and DoOnNextFrame that makes 3.
    for (int i = 0; i < 3; ++i)
        Extensions_QXVPTM::StartCoroutine(target, _Invoke_AfterFrames({"Count", _count}, 1), slot);
    DoOnNextFrame(target, _count);
    Step();
    EXPECT_EQ(_calls, 3);

    target->Owner()->SetActive(false);
    EXPECT_FALSE(DoOnNextFrame(target, _count));
    EXPECT_FALSE(DoWithDelay(target, 1, _count));
    EXPECT_EQ(TakeErrors("target was not active in hierarchy"), 1);
}

}  // namespace
