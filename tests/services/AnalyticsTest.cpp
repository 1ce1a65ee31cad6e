/*
 * Runs the spawned services object and single service classes against fakes, and checks what
 * leaves them: lines in the event journal, calls on a recording backend, requests to a loopback
 * server, saved values and logged messages. Events pass through AnalyticsFacade, which queues them
 * during start-up, merges in the global data and hands them to the backends. Much of the state is
 * static or on disk, so several tests call Restart to see what a second run finds. Errors a test
 * provokes have to be taken from the log, or the fixture fails it at the end.
 */
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/base/Url.h"
#include "engine/platform/DeviceInfo.h"
#include "savedata/scrambling/BasicEncryption.h"
#include "savedata/store/SaveDataFacade.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/backends/AnalyticsSystem_Internal.h"
#include "services/analytics/backends/InactiveBackends.h"
#include "services/identity/SignInService.h"
#include "services/identity/UserTrackingFacade.h"
#include "services/sdk/EngineAnalytics.h"
#include "services/sdk/EventJournal.h"
#include "services/sdk/SocialSdk.h"
#include "services/social/FacebookFacade.h"
#include "services/social/Fakebook.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace engine;
using namespace TavrinEngine;
using namespace TavrinEngine::Analytics;
using testing::HasSubstr;

namespace {

class ServicesTest : public GameClassesTest {
protected:
    Ref<SceneObject> SpawnServices(const std::string& overrides = "") {
        return Spawn(R"({"template": "boot/Services", "overrides": {)" + overrides + "}}");
    }

    // Gives an empty text when no journal has been written yet, since an unopened stream reads as
    // already at its end.
    static std::string Journal() {
        std::ifstream file(EventJournal::File());
        return {std::istreambuf_iterator(file), {}};
    }
};

// Writes the consent and global data it is given into a single string, so one comparison checks
// values, order and the lack of extra calls.
struct RecordingBackend : AnalyticsBackend {
    RecordingBackend() : AnalyticsBackend("Test", EGlobalDataHandling::SET_ONE) {}

    bool _pWantActive() const override { return true; }
    void SetUserConsent(std::optional<bool> hasConsent) override { heard += fmt::format("consent={} ", *hasConsent); }
    void SetGlobalData(const std::string& key, const EventValue& value) override {
        heard += key + "=" + TextOf(value) + " ";
    }

    std::string heard;
};

// Holds back the result of _Initialize and _SignIn until the test calls Answer, so the states in
// between can be looked at.
struct ScriptedSignIn : SignInService {
    std::string _pServiceName() const override { return "Scripted"; }
    std::string _pServiceShortName() const override { return "S"; }
    int _pFeatures() const override { return SIGN_OUT; }
    bool _pIsSignedIn() const override { return isSignedIn; }
    NullableText _pUserId() const override { return "id"; }
    NullableText _pUserName() const override { return "name"; }
    void GetUserImage(std::function<void(Ref<Texture>)>) override {}
    void _Initialize(DOnResult onResult) override { pending = onResult; }
    void _SignIn(bool, DOnResult onResult) override { pending = onResult; }
    void _SignOut() override { isSignedIn = false; }

    void Answer(bool signedIn) {
        isSignedIn = signedIn;
        // The callback is taken out before it runs, because it may start a sign-in that stores a
        // new one in pending; clearing afterwards would lose that one.
        std::exchange(pending, nullptr)();
    }

    bool isSignedIn = false;
    DOnResult pending;
};

}  // namespace

TEST_F(ServicesTest, EarlyEventsWaitAndThenGoOutSpacedWithTheGlobalsMergedIn) {
    // Nothing has been spawned to queue this one, so it must not turn up later.
    AnalyticsFacade::SendOrQueueCustomEvent("dropped", {});
    SpawnServices(R"("Analytics": {"components": {"AnalyticsFacade": {"_queuedEventSpacingSecs": 2}}})");
    AnalyticsFacade::SetGlobalData("gyro_steer", true);
    // The event's own value beats the global: first goes out with gyro_steer False, while second,
    // which brings none, gets the global true.
    AnalyticsFacade::SendOrQueueCustomEvent("first", {{"gyro_steer", false}, {"time", 61.5f}, {"bike", "b1"}});
    AnalyticsFacade::SendOrQueueCustomEvent("second", {});
    StepSeconds(1);
    EXPECT_THAT(Journal(), HasSubstr(R"("name":"first","value":"gyro_steer=True;time=61.5;bike=b1;")"));
    EXPECT_THAT(Journal(), testing::Not(testing::AnyOf(HasSubstr("second"), HasSubstr("dropped"))));
    // The spacing is 2 s, so second is still held after 1 s and is out after 2.5 s.
    StepSeconds(1.5f);
    EXPECT_THAT(Journal(), HasSubstr(R"("name":"second","parameters":{"gyro_steer":true})"));
    // With the queue out, the start-up step is done.
    EXPECT_EQ(FindComponent<AnalyticsFacade>()->_pInitialisationState(), InitialisationState::FINISHED);

    Restart();
    SpawnServices();
    Step(5);
    // Split gives one piece more than there are matches: 2 pieces mean one AppInstall over both
    // runs, 3 mean an AppLaunch for each.
    EXPECT_EQ(Split(Journal(), "AppInstall").size(), 2u);
    EXPECT_EQ(Split(Journal(), "AppLaunch").size(), 3u);
}

TEST_F(ServicesTest, BackendsHearOfChangesToGlobalsAndConsent) {
    const Ref<RecordingBackend> backend = SpawnServices()->FindChild("Analytics")->AddComponent<RecordingBackend>();
    Step(5);
    // Drops whatever start-up reported, so only the calls below are compared.
    backend->heard.clear();
    // The repeated 1 is not passed on, but the change to an empty value is, as "n=".
    for (const EventValue& value : {EventValue(1), EventValue(1), EventValue()})
        AnalyticsFacade::SetGlobalData("n", value);
    UserTrackingFacade::SetUserConsentGiven();
    UserTrackingFacade::SetUserConsentGiven();
    EXPECT_EQ(backend->heard, "n=1 n= consent=true ");
    EXPECT_THAT(Journal(), testing::EndsWith("\"advertiser tracking\",\"value\":true}\n"));

    AnalyticsFacade::CustomEvent<RecordingBackend>("refused", {});
    EXPECT_EQ(TakeWarnings("1 analytics systems did not process the event: refused"), 1);
}

TEST_F(ServicesTest, ASilentOrBrokenSocialNetworkDoesNotHoldUpStartUp) {
    struct Silent : LocalSocialSdk {
        void Initialise(Callback) override {}
    };
    struct Broken : LocalSocialSdk {
        State GetState() const override { return State::Failed; }
    };
    // Silent never calls back, so start-up has to give up waiting, within 0.6 s; Broken reports
    // Failed at once and gets only 0.05 s, about three frames.
    for (const bool isSilent : {true, false}) {
        Restart();
        isSilent ? ISocialSdk::Install(std::make_unique<Silent>()) : ISocialSdk::Install(std::make_unique<Broken>());
        SpawnServices();
        EXPECT_TRUE(StepUntil(AnalyticsFacade::_pIsInitialized, isSilent ? 0.6f : 0.05f));
        AnalyticsFacade::SendOrQueueCustomEvent("event", {});
        EXPECT_EQ(TakeWarnings("did not process"), 1);
    }
}

TEST_F(ServicesTest, TheEngineBackendResumesTheEnginesServiceOnlyWhenItWouldNotStartByItself) {
    for (const bool startsByItself : {true, false}) {
        EngineAnalytics::SetInitializesOnStartup(startsByItself);
        bool isReady = false;
        EXPECT_TRUE(Add<AnalyticsSystem_MotivaAnalytics>()->Initialise({}, [&] { isReady = true; }));
        EXPECT_TRUE(isReady);
    }
    EXPECT_EQ(Journal(), R"({"service":"engine","call":"enabled","value":true})"
                         "\n"
                         R"({"service":"engine","call":"enabled","value":true})"
                         "\n"
                         R"({"service":"engine","call":"resume initialisation"})"
                         "\n");
}

TEST_F(ServicesTest, TheJournalStaysBounded) {
    for (int i = 0; i < 1000; ++i) EventJournal::Append("test", std::string(1000, 'x'));
    EXPECT_LT(Journal().size(), EventJournal::MaxBytes + 2000);
}

TEST_F(ServicesTest, TheUploadIsOneScrambledFieldOfNine) {
    LoopbackServer server;
    server.Serve("/api/actions.php", {});
    SpawnServices(R"("#Upload": {"components": {"AnalyticsSystem_Internal": {"_host": ")" + server.Url("") + "\"}}}");
    Step(5);
    // Only bike and Run Number come through from these four: the empty value is left out silently,
    // the vector with an error. The global gyro_steer follows them.
    AnalyticsFacade::CustomEvent("Game_start",
                                 {{"bike", "LARGE_BIKE"}, {"none", {}}, {"odd", Vector2()}, {"Run Number", 2}},
                                 FindComponent<AnalyticsSystem_Internal>());
    EXPECT_EQ(TakeErrors("Failed to convert value to JsonData"), 1);
    ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));

    const std::string body = server.Requests()[0].body;
    ASSERT_THAT(body, testing::MatchesRegex("x=[a-z]+"));
    std::vector<std::string> fields;
    // Splitting comes before unescaping, so an escaped & inside a value cannot cut its field in
    // two. The last, empty piece follows the closing &.
    for (const std::string& field : Split(BasicEncryption::DecryptImmediateFast(body.substr(2)), '&'))
        fields.push_back(UrlUnescape(field));
    using testing::StartsWith;
    EXPECT_THAT(fields, testing::ElementsAre("command=saveAnalytics", StartsWith("projectID="), "platform=STANDALONE",
                                             StartsWith("profile="), StartsWith("appVersion="),
                                             "deviceID=" + Device().uniqueIdentifier,
                                             "userID=" + *UserTrackingFacade::_pUserID(), "eventID=Game_start",
                                             R"(params={"bike":"LARGE_BIKE","Run Number":2,"gyro_steer":false})", ""));
}

TEST_F(ServicesTest, TheUserIdAndConsentSurviveARestart) {
    // Without a device ID the user ID has to be made up, so only saving can bring the same one
    // back after Restart.
    Device().uniqueIdentifier = "";
    const NullableText id = UserTrackingFacade::_pUserID();
    EXPECT_EQ(TakeErrors("Unable to get device unique ID"), 1);
    EXPECT_TRUE(UserTrackingFacade::IsValidGuid(id));
    UserTrackingFacade::SetUserConsentDenied();
    Restart();
    EXPECT_EQ(UserTrackingFacade::_pUserID(), id);
    EXPECT_TRUE(UserTrackingFacade::_pIsUserConsentDenied());

    UserTrackingFacade::_pUserID("mine");
    EXPECT_EQ(TakeWarnings("already set: TAVRIN_GUID"), 1);
    EXPECT_EQ(UserTrackingFacade::_pUserID(), "mine");
}

TEST_F(ServicesTest, LoggingInFetchesTheProfileAndFriendsAndLogsNoId) {
    // Friend pairs count in either order: u-1 is userB in the first and userA in the second. The
    // user with a numeric id and the unknown "nobody" must not disturb the list "u-2,u-3".
    Resources::AddText("Users.json",
                       R"({"users": [{"id": "u-1", "name": "Ada", "pic": "a"}, {"id": "u-2", "name": "Bo", "pic": "b"},
        {"id": "u-3", "name": "Cy", "pic": "c"}, {"id": 4}],
        "friends": [{"userA": "u-2", "userB": "u-1"}, {"userA": "u-1", "userB": "u-3"}, {"userA": "u-1", "userB": "nobody"}]})");
    FacebookFacade::InitFacade(Spawn(R"({"components": {"Fakebook": {"_initDataSrc": "Users", "_username": "ada"}}})")
                                   ->GetComponent<Fakebook>());
    bool isDone = false;
    FacebookFacade::Login([&] { isDone = true; });
    EXPECT_TRUE(isDone);
    EXPECT_EQ(
        FacebookFacade::_pUserName() + " " + FacebookFacade::_pUserId() + " " + FacebookFacade::_pFriendsListCsv(),
        "Ada u-1 u-2,u-3");
    for (const LogEntry& entry : Logged()) EXPECT_THAT(entry.message, testing::Not(HasSubstr("u-1")));

    FacebookFacade::Logout();
    FacebookFacade::RefreshUserInfo({});
    EXPECT_EQ(TakeErrors("no user info"), 1);
    EXPECT_EQ(FacebookFacade::_pUserName(), "no user");
}

TEST_F(ServicesTest, APlayerWhoWasSignedInIsSignedInAgainEvenAfterAnEarlySave) {
    using SaveData::SaveDataFacade;
    // The key ends in the short name of the service, S; this flag makes Initialize go on to sign
    // in.
    SaveDataFacade::SetBool("SIGNED_IN_S", true);
    ScriptedSignIn service;
    service.SignIn(false, {});
    EXPECT_EQ(TakeErrors("[SignInService( S)] SignIn: Unexpected sign in state:NULL"), 1);

    bool isDone = false;
    service.Initialize([&] { isDone = true; });
    // A save before the first answer, while nobody is signed in yet, must not wipe the remembered
    // flag.
    SaveDataFacade::Save();
    // The first answer, not signed in, leads to a sign-in attempt instead of a result; the second
    // one finishes it and calls back.
    service.Answer(false);
    EXPECT_EQ(service._pSignInState(), SignInService::ESignInState::SIGNING_IN);
    service.Answer(true);
    EXPECT_TRUE(isDone && service._pCanSignOut());

    service.SignOut();
    SaveDataFacade::Save();
    EXPECT_FALSE(SaveDataFacade::HasKey("SIGNED_IN_S"));
}
