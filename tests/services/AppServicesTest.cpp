/*
 * Checks the services that deal in app time and build facts: openings, sessions, timers, internet
 * time and build info. The tests pause and resume the app through AppEvents, move time with
 * Clock::Advance or with stepped frames, and compare the events heard and the lengths measured.
 * Time advanced without frames stands for absence or a slow network, while stepped frames count as
 * use.
 */
#include "engine/scene/AppEvents.h"
#include "engine/storage/KeyValueStore.h"
#include "flow/SafeTimer.h"
#include "services/app/AppOpenCloseEvents.h"
#include "services/app/AppSessionEvents.h"
#include "services/app/AppVersionFacade.h"
#include "services/app/HearthelBuildInfo.h"
#include "services/app/InternetTime.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace TavrinEngine;

class AppServicesTest : public GameClassesTest {
protected:
    void StayAway(double seconds) {
        AppEvents::Pause(true);
        Clock::Advance(seconds);
        AppEvents::Pause(false);
    }
    void Hear(Event<>& event, const char* word) {
        event.Add([=, this] { heard += word; });
    }
    Ref<InternetTime> SpawnInternetTime(const std::string& initType) {
        return Spawn(R"({"components": {"InternetTime": {"_initType": ")" + initType + R"(", "_timeUrl": ")" +
                     server.Url() + R"("}}})")
            ->GetComponent<InternetTime>();
    }

    std::string heard;
    LoopbackServer server;
};

TEST_F(AppServicesTest, OpeningsAndClosingsAlternate) {
    Hear(AppOpenCloseEvents::_pOnAppOpen(), "open ");
    Hear(AppOpenCloseEvents::_pOnAppClose(), "close ");
    Step();
    // Repeats change nothing: the two pauses in a row close once, and StopEngine closes the
    // opening that follows.
    for (const bool isPaused : {false, true, true, false}) AppEvents::Pause(isPaused);
    StopEngine();
    EXPECT_EQ(heard, "open close open close ");
}

TEST_F(AppServicesTest, SessionsEndAfterTenMinutesAwayAndCountEachSecondOnce) {
    Hear(AppSessionEvents::_pOnBeginSession(), "begin ");
    Hear(AppSessionEvents::_pOnEndSession(), "end ");
    Hear(AppSessionEvents::_pOnResumeSession(), "resume ");
    StepSeconds(10);
    EXPECT_TRUE(AppSessionEvents::_pHasAlreadyBegunNewSession());
    // Exactly 600 s away still resumes the session; 601 s ends it. The time away is not counted,
    // so the first session is 10 + 10 = 20 s and all sessions come to 21 s.
    StayAway(600);
    StepSeconds(10);
    EXPECT_NEAR(AppSessionEvents::_pSessionLength(), 20, 0.1);
    StayAway(601);
    StepSeconds(1);
    EXPECT_EQ(heard, "begin resume end begin ");
    EXPECT_NEAR(AppSessionEvents::_pSessionLength(), 1, 0.1);
    EXPECT_NEAR(AppSessionEvents::_pAllSessionsLength(), 21, 0.1);
    Restart();
    EXPECT_NEAR(AppOpenCloseEvents::_pAppOpenLength(), 21, 0.1);
}

TEST_F(AppServicesTest, TimersCountNeitherPausesNorTimeAway) {
    SafeTimer timer("play time", false, false), careful("careful", false, true), paused("paused", true, false);
    StepSeconds(1);
    const float before = timer._pTimeSecs();
    EXPECT_NEAR(before, 1, 0.05);
    AppEvents::Pause(true);
    // Pausing saves the time, under the name with its space turned into an underscore.
    EXPECT_EQ(KeyValueStore::GetFloat("SAFETIMER_play_time"), before);
    Step(10);
    AppEvents::Pause(false);
    Step();
    EXPECT_EQ(timer._pTimeSecs(), before);
    EXPECT_EQ(AppOpenCloseEvents::_pAppOpenLength(), before);

    // Time reported by OnAppOpen goes only to the plain timer; careful refuses it and paused stays
    // at 0.
    SafeTimer::OnAppOpen(TimeSpan::FromSeconds(5));
    EXPECT_EQ(timer._pTimeSecs(), before + 5);
    EXPECT_EQ(careful._pTimeSecs(), before);
    EXPECT_EQ(paused._pTimeSecs(), 0);
}

TEST_F(AppServicesTest, InternetTimeFollowsTheServerAndOutlivesBadAnswers) {
    // Answers to one path go out in turn: a usable date first, then an unreadable one.
    server.Serve("/", {.headers = {{"Date", "Thu, 31 Dec 2020 12:00:00 GMT"}}});
    server.Serve("/", {.headers = {{"Date", "soon"}}});
    const DateTime noon(2020, 12, 31, 12);
    SpawnInternetTime("AWAKE");
    EXPECT_EQ(InternetTime::_pFallbackNowUtc(), Clock::UtcNow());
    EXPECT_EQ(InternetTime::_pInternetNowUtc(), DateTime::MinValue());
    EXPECT_EQ(TakeErrors("GetNowUtc: No valid time data"), 1);

    // The server's time is taken to be from the middle of the round trip: with 20 s between
    // request and answer, the time is noon plus 10 s.
    const DateTime sent = Clock::UtcNow();
    Clock::Advance(20);
    ASSERT_TRUE(StepUntil(InternetTime::_pHasInternetTime));
    EXPECT_NEAR((InternetTime::_pInternetNowUtc() - noon).TotalSeconds(), (Clock::UtcNow() - sent).TotalSeconds() / 2,
                0.01);

    StepSeconds(59);
    EXPECT_EQ(server.Requests().size(), 1u);
    const auto hasFailed = [&] { return TakeWarnings("GetInternetTime: Error") > 0; };
    EXPECT_TRUE(StepUntil(hasFailed));
    StayAway(1);
    EXPECT_TRUE(StepUntil(hasFailed));
    EXPECT_EQ(InternetTime::_pInternetTodayUtc(), noon.Date());
}

TEST_F(AppServicesTest, StartUpWaitsFourSecondsAtMostForTheTime) {
    EXPECT_EQ(InternetTime::_pInternetNowUtc(), Clock::UtcNow());  // no address: the device's clock
    server.Serve("/", {.delivery = LoopbackServer::Response::Delivery::Stall});
    const Ref<InternetTime> time = SpawnInternetTime("INIT_FACADE");
    EXPECT_EQ(TakeWarnings("Replacing existing singleton"), 1);
    time->OnStartInitialising();
    Clock::Advance(3.9);
    EXPECT_EQ(time->OnUpdateInitialising(), InitialisationState::INITIALISING);
    // 3.9 + 0.2 = 4.1 s passes the limit; the step then counts as finished, so a dead server
    // cannot block start-up.
    Clock::Advance(0.2);
    EXPECT_EQ(time->OnUpdateInitialising(), InitialisationState::FINISHED);
    EXPECT_EQ(TakeWarnings("timed out after 4 seconds"), 1);
}

TEST_F(AppServicesTest, BuildInfoIsReadLiterally) {
    EXPECT_EQ(HearthelBuildInfo::_pTitle(), "Roadblade");
    EXPECT_GE(AppVersionFacade::_pAppVersion(), AppVersion{1});

    // A value ends at a second "=", and the first entry for a key wins, so A is B. "TITLE " with
    // its space is not TITLE, so the default title stands.
    HearthelBuildInfo::Initialize("A=B=C\r\nA=D\n\nTITLE = X\nBUNDLE_VERSION=\nWIDTH=abc\nDEFINES=MY_LEVEL_3 LEVEL_4");
    EXPECT_EQ(HearthelBuildInfo::GetVar("A"), "B");
    EXPECT_EQ(HearthelBuildInfo::_pTitle(), "Project Title");
    EXPECT_EQ(AppVersionFacade::_pAppVersionString(), "0");
    EXPECT_EQ(HearthelBuildInfo::_pWidth(), 0);
    EXPECT_EQ(HearthelBuildInfo::_pHeight(), CurrentOptions().height);
    // The prefix has to start the define: MY_LEVEL_3 contains LEVEL_ but does not match.
    EXPECT_EQ(HearthelBuildInfo::GetDefine("LEVEL_"), "4");
    EXPECT_THAT(HearthelBuildInfo::GetLanguages("en"), testing::ElementsAre("en"));
}
