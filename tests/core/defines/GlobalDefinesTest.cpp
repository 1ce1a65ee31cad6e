/*
 * Checks the shared game settings: the stored age, muting, the parsing of enum names and the
 * stopwatch.
 */
#include "core/defines/GlobalDefines.h"
#include "engine/audio/AudioListener.h"
#include "support/EngineTest.h"

using namespace GameDefines;

namespace {

using GlobalDefinesTest = EngineTest;

TEST_F(GlobalDefinesTest, TheStoredAgeLiftsTheRestrictionOnlyOnceItIsRead) {
    EXPECT_EQ(GlobalDefines::_pPlayerAge(), -1);
    GlobalDefines::_pPlayerAge(7);
    Restart();
    // The age 7 is already stored, but the restriction holds until the getter on the next line
    // reads it.
    EXPECT_TRUE(GlobalDefines::_pIsAgeRestricted());
    EXPECT_EQ(GlobalDefines::_pPlayerAge(), 7);
    EXPECT_FALSE(GlobalDefines::_pIsAgeRestricted());
}

TEST_F(GlobalDefinesTest, MutingSilencesTheListenerAndTellsTheMusic) {
    bool isMusicMuted = false;
    GlobalDefines::OnMuteSet().Add([&](bool isMute) { isMusicMuted = isMute; });
    GlobalDefines::_pIsMute(true);
    EXPECT_EQ(engine::AudioListener::Volume(), 0);
    EXPECT_TRUE(isMusicMuted);
}

TEST_F(GlobalDefinesTest, ParseEnumIgnoresCaseAndThrowsOnAnUnknownName) {
    EXPECT_EQ(GlobalDefines::ParseEnum<ePromptPlayer>("slots"), ePromptPlayer::SLOTS);
    EXPECT_THROW(GlobalDefines::ParseEnum<ePromptPlayer>("x"), std::invalid_argument);
    // The failure is logged as well as thrown.
    EXPECT_EQ(TakeErrors("Value: x, Enum: ePromptPlayer, Exeption: "), 1);
}

TEST_F(GlobalDefinesTest, TheStopwatchCountsOnlyWhileItRuns) {
    Stopwatch& watch = GlobalDefines::_stopWatch();
    // Each action is followed by 60 steps, one second. Three of the four seconds count, as the
    // clock stands still after Stop and the repeated Start does not reset it.
    for (const auto action : {&Stopwatch::Start, &Stopwatch::Stop, &Stopwatch::Start, &Stopwatch::Start}) {
        (watch.*action)();
        Step(60);
    }
    EXPECT_NEAR(watch.ElapsedMilliseconds(), 3000, 2);
}

}  // namespace
