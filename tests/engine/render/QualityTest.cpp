/*
 * Feeds made-up frame times to Quality and checks when slowness takes it from level 2, with 4
 * samples, to Medium, with 1.
 */
#include "engine/render/Quality.h"

#include "support/EngineTest.h"

using namespace engine;

using QualityTest = EngineTest;

TEST_F(QualityTest, SmoothingSurvivesHitchesButNotSteadySlownessUnlessItWasChosen) {
    const auto run = [](int frames, float seconds) {
        for (int i = 0; i < frames; ++i) Quality::NoteFrameTime(seconds, 1 / 60.0f);
        return Quality::Current().samples;
    };
    Quality::SetLevel(2);
    EXPECT_EQ(run(600, 0.05f), 4);

    // The false marks the level as not chosen, so slowness may lower it; above, 600 slow frames
    // changed nothing.
    Quality::SetLevel(2, false);
    for (int load = 0; load < 10; ++load) {
        run(3, 0.1f);
        EXPECT_EQ(run(120, 1 / 60.0f), 4);
    }
    // 0.025 s is 1.5 times the target of 1/60 s.
    EXPECT_EQ(run(60, 0.025f), 1);
    EXPECT_EQ(Quality::Current().name, "Medium");
}

TEST_F(QualityTest, AWindowStartsSmoothAndGivesItUpAfterFortyFiveFramesAThirdTooLong) {
    Quality::SetLevel(0);
    Quality::StartAsWindow();
    EXPECT_EQ(Quality::Current().name, "High");
    for (int i = 0; i < 45; ++i) Quality::NoteFrameTime(0.0235f, 1 / 60.0f);
    EXPECT_EQ(Quality::Current().samples, 4);
    Quality::NoteFrameTime(0.0235f, 1 / 60.0f);
    EXPECT_EQ(Quality::Current().samples, 1);
    EXPECT_EQ(Quality::Current().name, "Medium");
}
