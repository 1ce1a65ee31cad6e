/*
 * Checks the order in which a state change runs its callbacks, and the updates in which a state's
 * timing helpers fire. The callbacks append to a string or record an update number, so one
 * comparison shows both what ran and when.
 */
#include "core/state/StateMachine.h"
#include "engine/scene/Frame.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

ENGINE_ENUM(Phase, Intro, Ride, Unused);

using Machine = TavrinEngine::StateMachine<Phase>;
using StateMachineTest = EngineTest;

TEST_F(StateMachineTest, AChangeEndsStartsAndThenTells) {
    std::string calls;
    Machine machine;
    machine.AddState(Phase::Intro, nullptr, nullptr, [&] { calls += "end "; });
    machine.AddState(Phase::Ride, [&] { calls += "start "; });
    EXPECT_THROW(machine.AddState(Phase::Ride), std::invalid_argument);
    machine._onStateChanged.Add([&](const Machine::State* from, const Machine::State* to) {
        calls += (from ? engine::EnumName(from->_id) : "") + ">" + engine::EnumName(to->_id) + " ";
    });
    // The first change has no old state and gives ">Intro". The repeat just warns and the
    // unregistered Unused just logs an error, so Ride still starts from Intro.
    for (const Phase phase : {Phase::Intro, Phase::Intro, Phase::Unused, Phase::Ride}) machine.SetState(phase);
    EXPECT_EQ(calls, ">Intro end start Intro>Ride ");
    EXPECT_EQ(TakeWarnings("current state (Intro)"), 1);
    EXPECT_EQ(TakeErrors("State Unused not found!"), 1);
}

TEST_F(StateMachineTest, TimingHelpersFireInTheRightUpdates) {
    // One sixteenth is exact in binary, so sums of frames meet the limits below without rounding.
    constexpr float FRAME = 1.0f / 16;
    int update = 0;
    std::vector<int> at, during, repeating;
    Machine machine;
    machine.AddState(Phase::Ride, nullptr, [&] {
        const Machine::State& state = *machine._currState;
        state.DoAt(0, [] { ADD_FAILURE(); });
        state.DoRepeating(0, 0, [] { ADD_FAILURE(); });
        // 2.5 frames lies between updates 2 and 3, so this fires once, in 3. The span from 2 to 4
        // frames leaves out its end.
        state.DoAt(2.5f * FRAME, [&] { at.push_back(update); });
        state.DoDuring(2 * FRAME, 4 * FRAME, [&] { during.push_back(update); });
        state.DoRepeating(0.5f * FRAME, 2 * FRAME, [&] { repeating.push_back(update); });
    });
    machine.SetState(Phase::Ride);
    for (update = 1; update <= 6; ++update) {
        engine::Frame::Run(FRAME);
        machine.Update();
    }
    EXPECT_THAT(at, ElementsAre(3));
    EXPECT_THAT(during, ElementsAre(2, 3));
    EXPECT_THAT(repeating, ElementsAre(1, 3, 5));
}

}  // namespace
