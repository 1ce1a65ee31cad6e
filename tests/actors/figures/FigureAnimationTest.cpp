/*
 * Plays the animator controllers of the riders and the valet on real figures and checks the states
 * they pass through, the clip events they raise and where hands, feet and blades end up. Mount
 * seats a rider with an EventLog beside its Animator; a test then sets parameters, steps time and
 * reads the current state or the log. Parameters must be set before the step that should react to
 * them. Warnings count as failures in TearDown, so a misspelt parameter fails a test whose other
 * checks pass.
 */
#include <set>

#include "core/defines/GlobalDefines.h"
#include "engine/animation/Animator.h"
#include "engine/reflection/Registry.h"
#include "engine/reflection/Type.h"
#include "support/EngineTest.h"

using namespace engine;
using GameDefines::GlobalDefines;
using testing::ElementsAreArray;
using Names = std::vector<std::string>;

namespace {

/// Writes down the events that the clips raise.
class EventLog : public Component {
public:
    // Binds the handlers to the names that the clips call, so these strings must match the clips.
    // The three show names share one handler, as do the three hide names: the log tells that a
    // sword came out, not which.
    static void Describe(Type<EventLog>& type) {
        type.Method("TriggerSwipePfx", &EventLog::Swipe)
            .Method("SpawnProjectileEvent", &EventLog::Release)
            .Method("OnRunComplete", &EventLog::Arrive);
        for (const char* name : {"ShowLeftSword", "ShowRightSword", "ShowBothSwords"})
            type.Method(name, &EventLog::Show);
        for (const char* name : {"HideLeftSword", "HideRightSword", "HideBothSwords"})
            type.Method(name, &EventLog::Hide);
    }

    Names heard;

private:
    // The clip passes the side as a sign: below zero is left, and zero or more is right.
    void Swipe(int side) { heard.push_back(side < 0 ? "left" : "right"); }
    void Release() { heard.push_back("release"); }
    void Arrive() { heard.push_back("arrive"); }
    void Show() { heard.push_back("show"); }
    void Hide() { heard.push_back("hide"); }
};

class FigureAnimationTest : public EngineTest {
protected:
    // Makes the component known by name, since the scene descriptions below ask for "EventLog" in
    // their text.
    void Register(Registry& registry) override { registry.Add<EventLog>(); }

    void TearDown() override {
        EXPECT_EQ(TakeWarnings(), 0) << "a parameter, state or joint is missing";
        EngineTest::TearDown();
    }

    /// Seats a rider on a bike at the origin.
    void Mount(const std::string& model = "female_player") {
        // The model name is spliced into the template path. Both swords start inactive, so one
        // that is active later was switched on by the animation.
        _figure = Spawn(R"({"template": "models/bikes/player_orrin", "overrides": {"#Seat": {"children": [{
            "template": "models/riders/)" +
                        model + R"(",
            "components": {"Animator": {"controller": "animators/Rider"}, "EventLog": {}},
            "overrides": {"#SwordL": {"active": false}, "#SwordR": {"active": false}}}]}}})");
        Step();
    }

    // Takes the first Animator under the figure, so a figure with one must have been spawned
    // before.
    Ref<Animator> Anim() const { return _figure->GetComponentsInChildren<Animator>().front(); }
    // Empties the log as it reads it, so a call returns just the events since the call before.
    Names TakeEvents() const { return std::exchange(Anim()->Owner()->GetComponent<EventLog>()->heard, {}); }
    Ref<SceneObject> Node(const std::string& name) const { return _figure->FindDescendant(name); }
    bool IsIn(int layer, AnimatorId state) const { return Anim()->CurrentState(layer).Is(state); }
    // Steps for up to two seconds and stops at the first frame in the state, so a short state is
    // not missed between two checks.
    bool Reaches(int layer, AnimatorId state) {
        return StepUntil([&] { return IsIn(layer, state); }, 2);
    }

    Ref<SceneObject> _figure;
};

constexpr int Attacks = GlobalDefines::ANIMLAYER_ATTACKS;
constexpr int AtRest = GlobalDefines::ANIMSTATE_IDLE_SPEED0_ATTACK;

}  // namespace

TEST_F(FigureAnimationTest, EveryAttackLeavesRestAtOnceRaisesItsEventsAndComesBack) {
    struct Attack {
        const char* trigger;
        bool windsUp;
        int direction;
        std::string state;
        Names events;
    };
    // Trigger and state names do not always pair up: "SwipeBoth" leads to SwipeDouble, while
    // "SwipeBothBuildup", with its small u, leads to SwipeBoth.
    std::vector<Attack> attacks = {{"SwipeLeft", false, 0, "SwipeLeft", {"left"}},
                                   {"SwipeRight", false, 0, "SwipeRight", {"right"}},
                                   {"SwipeBoth", false, 0, "SwipeDouble", {"left", "right"}},
                                   {"SwipeLeftBuildUp", true, 0, "SwipeLeft", {"left"}},
                                   {"SwipeRightBuildUp", true, 0, "SwipeRight", {"right"}},
                                   {"SwipeBothBuildup", true, 0, "SwipeBoth", {"left", "right"}}};
    for (int direction = 0; const std::string name : {"Forward", "Back", "Left", "Right"}) {
        attacks.push_back({"Star", false, direction, "Star" + name, {"release"}});
        attacks.push_back({"StarBuildUp", true, direction, "Star" + name, {"release"}});
        // The direction is raised in the last of the three entries, so all three share one number:
        // Forward 0, Back 1, Left 2, Right 3. With the six swipes that makes 18 attacks.
        attacks.push_back({"MineBuildUp", true, direction++, "Mine" + name, {"release"}});
    }
    Mount();
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.trigger + (" " + attack.state));
        // Set before the trigger, because the direction has to be known when the trigger picks the
        // state.
        Anim()->SetInteger("ThrowDir", attack.direction);
        Anim()->SetTrigger(attack.trigger);
        Step();
        EXPECT_FALSE(IsIn(Attacks, AtRest));
        if (attack.windsUp) {
            // A stun in the middle of the wind-up must not release the attack: for 1.5 seconds no
            // event may come, and only WindUpDone lets it go on.
            Anim()->SetBool("Stunned", true);
            StepSeconds(1.5f);
            Anim()->SetBool("Stunned", false);
            EXPECT_EQ(TakeEvents(), Names());
            Anim()->SetTrigger("WindUpDone");
        }
        EXPECT_TRUE(Reaches(Attacks, "Attacks." + attack.state));
        EXPECT_TRUE(Reaches(Attacks, AtRest));
        // Read once the layer is back at rest, so the list covers the whole attack, and a missing,
        // repeated or swapped event fails.
        EXPECT_THAT(TakeEvents(), ElementsAreArray(attack.events));
        EXPECT_FALSE(Node("SwordL")->IsActive() || Node("SwordR")->IsActive());
    }
}

TEST_F(FigureAnimationTest, TheSpecialMoveGoesOnUntilItIsFinished) {
    Mount();
    Anim()->SetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_SPECIAL);
    Step(2);
    EXPECT_TRUE(IsIn(Attacks, GlobalDefines::ANIMSTATE_SPECIAL_SWIPE));
    // The move passes from its opening state to the second one by itself and is still there after
    // three seconds; only the finish trigger sends it back to rest.
    StepSeconds(3);
    EXPECT_TRUE(IsIn(Attacks, GlobalDefines::ANIMSTATE_SPECIAL_SWIPE_SPECIAL));
    Anim()->SetTrigger(GlobalDefines::ANIMTRIGGER_SWIPE_BOTH_FINISH);
    EXPECT_TRUE(Reaches(Attacks, AtRest));
}

TEST_F(FigureAnimationTest, ACutReachesTheNextBikeAtSaddleHeight) {
    Mount();
    for (const auto& [name, side] : {std::pair<std::string, float>("Left", -1), {"Right", 1}}) {
        Anim()->SetTrigger("Swipe" + name);
        Vector3 farthest;
        for (int frame = 0; frame < 40; ++frame) {
            Step();
            // The blade's end is taken as the point 3.1 up the marker's own y axis, so it follows
            // every turn of the hand.
            const Vector3 tip = Node("MarkerWeapon" + name)->TransformPoint({0, 3.1f, 0});
            // The side turns leftward distances positive: -5 * -1 = 5. The height checked later is
            // therefore the one at the widest point of the cut.
            if (tip.x * side > farthest.x * side) farthest = tip;
        }
        EXPECT_GT(farthest.x * side, 4.8f);
        EXPECT_NEAR(farthest.y, 1.8f, 0.3f);
    }
}

TEST_F(FigureAnimationTest, EveryRiderKeepsHoldOfTheBikeThroughALean) {
    for (const char* model : {"female_player", "pawnlet", "enemy_character_1", "enemy_character_2", "enemy_character_3",
                              "enemy_character_4"}) {
        Mount(model);
        // The lean is passed as the place in the clip at which to start, so these values sample it
        // from its beginning to just short of its end.
        for (const float lean : {0.f, 0.3f, 0.5f, 0.99999f}) {
            SCOPED_TRACE(fmt::format("{} at {}", model, lean));
            Anim()->Play(GlobalDefines::ANIMSTATE_LEAN, GlobalDefines::ANIMLAYER_LEAN, lean);
            Step();
            for (const std::string side : {"Left", "Right"}) {
                // For "Left" the joint is FootL and the rest it must stand on is FootLeft. The
                // sole lies a little below and ahead of the joint, hence the offset.
                const Vector3 sole = Node("Foot" + side.substr(0, 1))->TransformPoint({0, -0.16f, 0.2f});
                EXPECT_LT(Distance(Node("MarkerWeapon" + side)->Position(), Node("Grip" + side)->Position()), 0.05f);
                EXPECT_LT(Distance(sole, Node("Foot" + side)->Position()), 0.05f);
            }
        }
    }
}

TEST_F(FigureAnimationTest, TricksAndDeathsEachHaveAStateAndAWayBack) {
    Mount();
    std::set<int> states;
    // Runs one trick or death: raises the layer's weight, starts it, looks after three seconds and
    // ends it. The ending is passed in, because a trick ends when its flag is cleared and a death
    // ends by the Reborn trigger.
    const auto play = [&](int layer, const char* start, int rest, const std::function<void()>& end) {
        Anim()->SetLayerWeight(layer, 1);
        Anim()->SetBool(start, true);
        StepSeconds(3);
        EXPECT_FALSE(IsIn(layer, rest));
        // A set keeps one entry per state, so two ids that shared a state would show in the total:
        // 7 tricks and 6 deaths must give 13.
        states.insert(Anim()->CurrentState(layer).fullPathHash);
        end();
        EXPECT_TRUE(Reaches(layer, rest));
    };
    for (int id = 0; id < 7; ++id) {
        Anim()->SetInteger("TrickId", id);
        play(GlobalDefines::ANIMLAYER_TRICKS, "Trick", GlobalDefines::ANIMSTATE_IDLE_SPEED0_TRICKS,
             [&] { Anim()->SetBool("Trick", false); });
    }
    for (int id = 0; id <= 5; ++id) {
        Anim()->SetInteger("DeathAnim", id);
        play(GlobalDefines::ANIMLAYER_DEATH, "Death", GlobalDefines::ANIMSTATE_IDLE_SPEED0_DEATH,
             [&] { Anim()->SetTrigger("Reborn"); });
    }
    EXPECT_EQ(states.size(), 13u);
    EXPECT_TRUE(states.contains(GlobalDefines::ANIMSTATE_DEATH_INAIR));
}

TEST_F(FigureAnimationTest, TauntsBlendBackAndLeaveNoSwordOutEvenWhenCutShort) {
    constexpr int layer = GlobalDefines::ANIMLAYER_TAUNT, rest = GlobalDefines::ANIMSTATE_IDLE_SPEED0_TAUNT;
    Mount();
    Anim()->SetLayerWeight(layer, 1);
    for (int id = 1; id <= 5; ++id) {
        for (const bool right : {false, true}) {
            Anim()->SetInteger("TauntId", id);
            Anim()->SetBool("Right", right);
            Anim()->SetBool("Taunt", true);
            // Taunt is still true here, so the blend back to rest has to begin by itself and not
            // because the flag was cleared.
            EXPECT_TRUE(StepUntil([&] { return Anim()->NextState(layer).Is(rest); }, 2)) << id;
            Anim()->SetBool("Taunt", false);
            EXPECT_TRUE(Reaches(layer, rest));
            // Taunts 1 and 3 draw a sword and must put it away again, in that order; the others
            // raise no event.
            EXPECT_EQ(TakeEvents(), id == 1 || id == 3 ? Names({"show", "hide"}) : Names());
        }
    }

    // "Right" is still true from the last pass of the loop, so this taunt draws SwordR. Dropping
    // the layer's weight cuts it short before its hide event, and one step must be enough to put
    // the sword away.
    Anim()->SetInteger("TauntId", 1);
    Anim()->SetBool("Taunt", true);
    StepSeconds(0.4f);
    EXPECT_TRUE(Node("SwordR")->IsActive());
    Anim()->SetLayerWeight(layer, 0);
    Step();
    EXPECT_FALSE(Node("SwordR")->IsActive());
}

TEST_F(FigureAnimationTest, TheValetRunsOneBayAndIsBackOverItsRootWhenItReportsArrival) {
    // The quarter turn lays the valet's left and right along the world's z axis, which is why z is
    // measured below.
    _figure = Spawn(R"({"template": "figures/Valet", "rotation": [0, 90, 0], "components": {"EventLog": {}}})");
    for (const auto& [trigger, way] : {std::pair("left", -11.f), {"right", 11.f}}) {
        // The fidget is started for one step and then cleared, so the run has to begin from
        // outside the idle state.
        Anim()->SetInteger("fidget", 3);
        Step();
        Anim()->SetInteger("fidget", 0);
        EXPECT_FALSE(IsIn(0, "Base.Idle"));
        Anim()->SetTrigger(trigger);
        float before = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                // The event is looked for before the position is stored, so before keeps the hips
                // of the last frame ahead of the arrival: 11 to one side. By the arrival frame
                // they must be back near 0, or the second run would start off its place.
                if (TakeEvents() == Names{"arrive"}) return true;
                before = Node("Hips")->Position().z;
                return false;
            },
            1));
        EXPECT_NEAR(before, way, 0.2f);
        EXPECT_NEAR(Node("Hips")->Position().z, 0, 0.2f);
    }
}
