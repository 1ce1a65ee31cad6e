/*
 * Checks how clips and controllers written as JSON text turn into poses, events and state changes
 * on a small figure. The fixture registers the text as resources and spawns a figure with a Lamp,
 * two limbs under Hips, and either a ClipPlayer or an Animator. Tests then play or set parameters,
 * step frames of 1/60 s and read the transforms and the Lamp. The expected numbers follow from the
 * key times, so changing a clip, a blend duration or a frame count means working them out again.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/reflection/Registry.h"
#include "engine/scene/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Target for tracks and events: it has a plain field, a property behind accessors and a method, so
// that each way of reaching a member gets animated. Cue appends its number, which keeps both the
// order and the count of the events.
class Lamp : public Component {
public:
    static void Describe(Type<Lamp>& type) {
        type.Field("glow", &Lamp::glow)
            .Property(
                "tint", [](Lamp& lamp) { return lamp.tint; }, [](Lamp& lamp, Color tint) { lamp.tint = tint; })
            .Method("Cue", &Lamp::Cue);
    }
    void Cue(int number) { cues.push_back(number); }

    float glow = 0;
    Color tint = Color::Red();
    std::vector<int> cues;
};

class Animation : public EngineTest {
protected:
    void Register(Registry& registry) override { registry.Add<Lamp>(); }

    // The members are spliced in after the class entry, so they must be the inside of a JSON
    // object, without its outer braces.
    static void AddClip(const std::string& name, const std::string& members) {
        Resources::AddText(name + ".json", R"({"class": "AnimationClip", )" + members + "}");
    }
    void MakeFigure(const std::string& component) {
        // The Lamp starts disabled so that a track which enables it has a visible effect. Events
        // reach it all the same. Each call replaces the figure and the references to its parts, so
        // a test that loops works on a fresh one.
        figure = Spawn(R"({"components": {"Lamp": {"enabled": false}, )" + component + R"(}, "children": [
            {"name": "Hips", "children": [{"name": "Arm", "position": [0, 1, 0]}, {"name": "Leg"}]}]})");
        arm = figure->FindDescendant("Arm");
        leg = figure->FindDescendant("Leg");
        lamp = figure->GetComponent<Lamp>();
    }
    Ref<ClipPlayer> Player(const std::string& clips) {
        MakeFigure(R"("ClipPlayer": {"clips": )" + clips + "}");
        return figure->GetComponent<ClipPlayer>();
    }

    // Builds a controller with three layers. Base moves both limbs to x = 1. Attacks has a mask
    // that takes Hips and what is below it but leaves out Leg, so a swing moves the arm alone.
    // Lean is added on top of the others. States without a clip, such as Idle and Fall, pose
    // nothing and let the lower layers show through.
    Ref<Animator> Rider() {
        AddClip("Ride", R"("wrap": "Loop", "tracks": {"Arm": {"position.x": 1}, "Leg": {"position.x": 1}})");
        // The transition from Swing back to Idle has no condition, so it waits for the clip to
        // end; otherwise the events at 0.5 and 1 would not be heard.
        AddClip("Swing", R"("length": 1, "events": [[0, "Cue", 0], [0.5, "Cue", 1], [1, "Cue", 2]],
            "tracks": {"Arm": {"position.x": 5, "scale": 2}, "Leg": {"position.x": 5}})");
        AddClip("Lean", R"("ease": "Linear", "tracks": {"Hips": {"rotation": [[0, [0, 0, -40]], [2, [0, 0, 40]]]}})");
        Resources::AddText("Rider.json", R"({"class": "AnimatorController",
            "parameters": {"Go": "Trigger", "Side": "Int", "Stunned": "Bool"},
            "layers": [
                {"name": "Base", "states": {"Ride": {"clip": "Ride"}, "Fall": {}}, "anyState": [{"to": "Fall", "when": "Side == -1"}]},
                {"name": "Attacks", "mask": ["Hips", "-Leg"], "states": {
                    "Idle": {"transitions": [{"to": "Swing", "when": ["Go", "Side == 1", "!Stunned"], "duration": 0.2},
                                             {"to": "Swing", "when": ["Go", "Side == 2"], "duration": 0.2, "immediate": true}]},
                    "Swing": {"clip": "Swing", "transitions": [{"to": "Idle"}]}}},
                {"name": "Lean", "additive": true, "states": {"None": {}, "Lean": {"clip": "Lean"}}}]})");
        MakeFigure(R"("Animator": {"controller": "Rider"})");
        return figure->GetComponent<Animator>();
    }

    Ref<SceneObject> figure, arm, leg;
    Ref<Lamp> lamp;
};

TEST_F(Animation, KeysEaseAndReachEveryKindOfValue) {
    // Values at 0.25 s: the smooth glow is 8 * (3 * 0.0625 - 2 * 0.015625) = 1.25, and the linear
    // alpha is 1 - 0.25 / 2 = 0.875. The angle is 720 * 0.125 = 90, so angles are blended as
    // numbers and keep their full turns. The stepped x holds 3, and the "In" scale is 16 * 0.25 *
    // 0.25 = 1.
    AddClip("All", R"("tracks": {
        ".": {"Lamp.glow": [[0, 0], [1, 8], [2, 0]], "Lamp.tint.a": [[0, 1, "Linear"], [2, 0]], "Lamp.enabled": true},
        "Hips/Arm": {"rotation": [[0, [0, 0, 0], "Linear"], [2, [0, 720, 0]]], "position.x": [[0, 3, "Step"], [1, 4]]},
        "Leg": {"active": [[0, false], [0.3, true]], "scale": [[0, 0, "In"], [1, 16]]},
        "Hips": {"position.y": [[0, 0], [1, 4], [2, 12]]}})");
    const auto player = Player(R"(["All"])");
    player->Play();
    player->State()->time = 0.25f;
    player->Sample();
    EXPECT_FLOAT_EQ(lamp->glow, 1.25f);
    EXPECT_EQ(lamp->tint, Color(1, 0, 0, 0.875f));
    EXPECT_TRUE(lamp->IsEnabled());
    EXPECT_NEAR(arm->LocalEulerAngles().y, 90, 0.01f);
    EXPECT_EQ(arm->LocalPosition(), Vector3(3, 1, 0));
    EXPECT_EQ(leg->LocalScale(), Vector3::One());
    EXPECT_FALSE(leg->IsActive());
    // A smooth key between a slower and a faster rise takes a slope between the two; an open track's ends stay flat.
    EXPECT_NEAR(figure->FindDescendant("Hips")->LocalPosition().y, 0.375f, 1e-4f);
    // The middle key of Hips lies between slopes of 4 and 8 and takes their harmonic mean, 2 * 4 *
    // 8 / 12 = 16 / 3. Halfway through the second span this gives 2 + 6 + 16 / 3 / 8 = 26 / 3. A
    // plain average of 6 would give 8.75.
    player->State()->time = 1.5f;
    player->Sample();
    EXPECT_NEAR(figure->FindDescendant("Hips")->LocalPosition().y, 26 / 3.0f, 1e-4f);
}

TEST_F(Animation, EventsComeOncePerPassInEveryWrapMode) {
    const struct {
        WrapMode wrap;
        std::vector<int> cues;
        float glow;
    } cases[] = {{WrapMode::Once, {0, 1, 2}, 1},
                 {WrapMode::ClampForever, {0, 1, 2}, 1},
                 {WrapMode::Loop, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0}, 0.2f},
                 {WrapMode::PingPong, {0, 1, 2, 1, 0, 1, 2}, 0.8f}};
    // No length is given, so the clip ends with its last key at 0.5 s.
    AddClip("Cues", R"("ease": "Linear", "tracks": {".": {"Lamp.glow": [[0, 0], [0.5, 1]]}},
        "events": [[0, "Cue", 0], [0.25, "Cue", 1], [0.5, "Cue", 2]])");
    for (const auto& expected : cases) {
        SCOPED_TRACE(EnumName(expected.wrap));
        const auto player = Player(R"(["Cues"])");
        player->State()->wrapMode = expected.wrap;
        player->Play();
        // 96 frames are 1.6 s, or three passes and 0.1 s. Loop is then at 0.1 / 0.5 = 0.2 and has
        // cued 0 again. PingPong is on its way back at 0.8 and has not yet come to the cue at 0.25
        // s. Its turning points cue once, not once for each direction.
        Step(96);
        EXPECT_EQ(lamp->cues, expected.cues);
        EXPECT_NEAR(lamp->glow, expected.glow, 1e-3f);
        EXPECT_EQ(player->IsAnyPlaying(), expected.wrap != WrapMode::Once);
    }
}

TEST_F(Animation, ALoopingPoseWithoutLengthHoldsAndCuesOnce) {
    // A single value makes a clip of zero length. Wrapping time by that length has no meaning, so
    // the pose has to hold, and the event must not repeat with each frame.
    AddClip("Pose", R"("wrap": "Loop", "tracks": {".": {"Lamp.glow": 3}}, "events": [[0, "Cue", 7]])");
    const auto player = Player(R"(["Pose"])");
    player->Play();
    Step(30);
    EXPECT_EQ(lamp->cues, std::vector<int>{7});
    EXPECT_EQ(lamp->glow, 3);
}

TEST_F(Animation, AClipPosedAtItsEndRaisesNothingAndLetsGo) {
    AddClip("Intro", R"("tracks": {".": {"position": [[0, [0, 0, 0]], [2, [0, 0, 9]]]}}, "events": [[2, "Cue", 1]])");
    const auto player = Player(R"(["Intro"])");
    player->Play();
    // Setting the time is a jump and not playback, so the event at the end is not raised. Sample
    // still applies the final pose.
    player->State("Intro")->SetNormalizedTime(1);
    player->Sample();
    EXPECT_EQ(figure->Position().z, 9);
    // The clip is at its end, so the next frames must not write z = 9 over a position that is set
    // from outside.
    figure->SetPosition({0, 0, 20});
    Step(2);
    EXPECT_EQ(figure->Position().z, 20);
    EXPECT_TRUE(lamp->cues.empty());
}

TEST_F(Animation, AClipPausesWithItsPlayerAndStopsWithItsObject) {
    AddClip("Slow", R"("length": 4, "tracks": {".": {"position": [[0, [0, 0, 0]], [4, [0, 0, 4]]]}})");
    const auto player = Player(R"(["Slow"])");
    player->Play("Slow");
    StepSeconds(1);
    // Disabling the player merely pauses the clip, whereas deactivating the whole object stops it,
    // and it does not resume by itself.
    player->SetEnabled(false);
    player->SetEnabled(true);
    EXPECT_TRUE(player->IsPlaying("Slow"));
    figure->SetActive(false);
    figure->SetActive(true);
    EXPECT_FALSE(player->IsAnyPlaying());
}

TEST_F(Animation, ClipsShareOnlyAcrossLayersAndMayIgnoreTheTimeScale) {
    for (const std::string name : {"1", "2", "3"}) {
        AddClip(name, R"("length": 1, "tracks": {".": {"Lamp.glow": )" + name + "}}");
    }
    const auto player = Player(R"(["1", "2", "3"])");
    // Clips 2 and 3 stay on the default layer, where starting 3 stops 2. Clip 1 is on a higher
    // layer, so it plays along with 3 and its glow of 1 wins.
    player->State("1")->layer = 1;
    for (const char* name : {"1", "2", "3"}) player->Play(name);
    // At a scale of zero two seconds pass without using up clips of one second, though they still
    // pose. On unscaled time, 1.1 s is enough to end them.
    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_EQ(lamp->glow, 1);
    EXPECT_TRUE(player->IsPlaying("3") && !player->IsPlaying("2"));
    player->SetUnscaledTime(true);
    StepSeconds(1.1f);
    EXPECT_FALSE(player->IsAnyPlaying());
}

TEST_F(Animation, ATriggerWaitsAndTheSourceStaysCurrentThroughTheBlend) {
    const auto animator = Rider();
    // A trigger stays set until a transition uses it. Side is still 0, so neither way to Swing is
    // open, and the trigger waits through five frames.
    animator->SetTrigger("Go");
    Step(5);
    EXPECT_TRUE(animator->GetBool("Go"));
    animator->SetInteger("Side", 1);
    // The first of these frames starts the blend and the other six advance it by 0.1 s of 0.2 s.
    // At half weight the arm is between 1 and 5, at 3. The source still counts as the current
    // state.
    Step(7);
    EXPECT_FALSE(animator->GetBool("Go"));
    EXPECT_TRUE(animator->CurrentState(1).Is("Attacks.Idle") && animator->NextState(1).Is("Attacks.Swing"));
    EXPECT_NEAR(arm->LocalPosition().x, 3, 1e-3f);

    Step(10);
    EXPECT_TRUE(animator->CurrentState(1).Is("Attacks.Swing") && !animator->IsInTransition(1));
    EXPECT_EQ(arm->LocalPosition().x, 5);
    EXPECT_EQ(leg->LocalPosition().x, 1);

    // Swing lasts 60 frames from the start of its blend, and 67 have run by now. The arm falls
    // back to the 1 of Ride, and its scale, which no other clip sets, returns to its rest value.
    Step(50);
    EXPECT_TRUE(animator->CurrentState(1).Is("Attacks.Idle"));
    EXPECT_THAT(lamp->cues, ElementsAre(0, 1, 2));
    EXPECT_EQ(arm->LocalPosition().x, 1);
    EXPECT_EQ(arm->LocalScale(), Vector3::One());
}

TEST_F(Animation, AnImmediateTransitionChangesStateBeforeThePoseAndPoolingStartsOver) {
    const auto animator = Rider();
    animator->SetInteger("Side", 2);
    animator->SetTrigger("Go");
    Step();
    EXPECT_TRUE(animator->CurrentState(1).Is("Attacks.Swing"));
    // The state has already changed, but its blend starts at weight zero, so the arm is still
    // where Ride puts it.
    EXPECT_EQ(arm->LocalPosition().x, 1);
    // The condition of the any-state transition stays true for all 20 frames. Fall is entered on
    // the first and then runs for 19, and a state without a clip counts as one second long, hence
    // 19 / 60.
    animator->SetInteger("Side", -1);
    Step(20);
    EXPECT_NEAR(animator->CurrentState(0).normalizedTime, 19 / 60.f, 1e-3f);  // not entered again and again

    // Reactivating also resets the parameters: with Side still at -1 the next frame would go to
    // Fall. The scale that Swing had begun to change returns to one.
    figure->SetActive(false);
    figure->SetActive(true);
    Step();
    EXPECT_TRUE(animator->CurrentState(0).Is("Base.Ride") && animator->CurrentState(1).Is("Attacks.Idle"));
    EXPECT_EQ(arm->LocalScale(), Vector3::One());

    animator->SetEnabled(false);
    arm->SetLocalPosition({9, 9, 9});
    Step();
    EXPECT_EQ(arm->LocalPosition().x, 9);
}

TEST_F(Animation, AScrubbedLayerAddsByItsWeightAndVariantsSwapClips) {
    const auto animator = Rider();
    const auto hips = arm->Parent();
    hips->SetLocalEulerAngles({0, 0, 5});
    animator->SetLayerWeight(2, 0.5f);
    for (int frame = 0; frame < 3; ++frame) {
        // A position of 0.75 in the lean gives -40 + 80 * 0.75 = 20 degrees. Half weight makes
        // that 10, added to the rest angle of 5. It remains 15 on each frame, so the layer adds to
        // the rest pose and not to its own last result.
        animator->Play("Lean.Lean", 2, 0.75f);
        Step();
        EXPECT_NEAR(hips->LocalEulerAngles().z, 15, 0.01f);
    }

    // A variant takes everything from its base and replaces clips by name. The new Ride has no
    // track for Leg, so the leg goes back to its rest position of 0 instead of keeping the old
    // clip's 1.
    Resources::AddText("Upright.json", R"({"class": "AnimatorController", "base": "Rider",
        "overrides": {"Ride": {"tracks": {"Arm": {"position.x": 7}}}}})");
    animator->SetController(Resources::Load<AnimatorController>("Upright"));
    Step();
    EXPECT_EQ(arm->LocalPosition().x, 7);
    EXPECT_EQ(leg->LocalPosition().x, 0);
}

TEST_F(Animation, MistakesInDataAreNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("AnimationClip", "tracks": {".": {"postion": 1}})", "postion"},
        {R"("AnimationClip", "tracks": {".": {"Lamp.glo": 1}})", "Lamp has no glo"},
        {R"("AnimationClip", "tracks": {".": {"scale": [[1, 0], [1, 2]]}})", "must rise"},
        {R"("AnimationClip", "length": 1, "events": [[2, "Cue"]])", "outside the clip"},
        {R"("AnimatorController", "layers": [{"name": "A", "states": {"B": {"transitions": [{"to": "C"}]}}}])",
         "no state"},
        {R"("AnimatorController", "layers": [{"name": "A", "states": {"B": {}}, "anyState": [{"to": "B", "when": "X"}]}])",
         "no parameter"}};
    for (const auto& [members, problem] : cases) {
        // The length of the text makes the resource name, so no two cases may be equally long, or
        // they would share a name.
        const std::string name = "Bad" + std::to_string(members.size());
        Resources::AddText(name + ".json", R"({"class": )" + members + "}");
        // The first load gives null, so the second runs as well. The problem must still be
        // reported just once.
        EXPECT_FALSE(Resources::Load<AnimationClip>(name) || Resources::Load<AnimatorController>(name));
        EXPECT_EQ(TakeErrors(problem), 1) << members;
    }

    // A track without a target is a mere warning, while an event that nobody handles is an error.
    // Each comes once, although three frames are played.
    AddClip("Stray", R"("tracks": {"Tail": {"scale": 2}}, "events": [[0, "Nobody"]])");
    Player(R"(["Stray"])")->Play();
    Step(3);
    EXPECT_EQ(TakeWarnings("Tail"), 1);
    EXPECT_EQ(TakeErrors("Nobody"), 1);
}

}  // namespace
}  // namespace engine
