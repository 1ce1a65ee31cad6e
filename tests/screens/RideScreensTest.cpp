/*
 * Plays rides through the game's screens with injected touches, keys and window events and with
 * stepped time, then checks what the HUD, pause, results and leaderboard show and what is saved.
 * Many tests start a ride, force its end with EndRideAt and tap Next to go from the results to the
 * leaderboard. The wallet, missions, experience, time scale and key-value store are shared by the
 * whole game, so a test reads a value before the step that changes it. Loops that start a ride or
 * open the garage on each pass count on a new game each time.
 */
#include "core/defines/GlobalDefines.h"
#include "engine/assets/Resources.h"
#include "engine/base/Text.h"
#include "engine/gui/Image.h"
#include "engine/scene/Time.h"
#include "progression/achievements/AchievementsFacade.h"
#include "progression/analytics/ControllerAnalyticData.h"
#include "progression/cards/Module.h"
#include "progression/experience/ExperienceManager.h"
#include "progression/missions/AMission.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/Missions.h"
#include "progression/widgets/MissionButton.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/road/EnvironmentController.h"
#include "ride/road/RoadPoint.h"
#include "screens/ScreensFixture.h"
#include "screens/hud/Overlay_Countdown.h"
#include "screens/hud/Screen_HUD.h"
#include "screens/hud/Screen_Pause.h"
#include "screens/results/Leaderboard.h"

using namespace engine;

class RideScreensTest : public ScreensFixture {
protected:
    // The distance is set before the handler runs because the results are worked out from it. A
    // failed ASSERT_EQ leaves just this function, so the calling test carries on after it.
    void EndRideAt(float distance) {
        Game()->Distance = distance;
        Game()->OnDeathSqauenceFinished();
        ASSERT_EQ(Location(), "Results");
    }
};

TEST_F(RideScreensTest, TwoFingersOnTheSteeringCancelOut) {
    StartRide();
    // Sends one finger event to the middle of things as a player would and gives back the steering
    // two frames later, once the event has been handled. The finger number ties an Up to its Down,
    // and the control must have a tap point, since the optional is dereferenced unchecked.
    const auto touch = [this](FingerEvent::Action action, const char* control, int finger) {
        Input::Inject(FingerEvent{action, *Widgets::TapPoint(Widget(control)), finger});
        Step(2);
        return Screen_HUD::_pInstance()->_pSteeringInput();
    };
    EXPECT_EQ(touch(FingerEvent::Action::Down, "Steering/Left", 1), -1);
    // Left counts as -1 and right as +1, so both held give 0. When finger 1 lifts, the right one
    // still held gives 1.
    EXPECT_EQ(touch(FingerEvent::Action::Down, "Steering/Right", 2), 0);
    EXPECT_EQ(touch(FingerEvent::Action::Up, "Steering/Left", 1), 1);

    // A finger that lifts during a pause must not leave the bike steering.
    const Vector2 right = *Widgets::TapPoint(Widget("Steering/Right"));
    // The point was read while the HUD was in front. Finger 2 then lifts between the two presses
    // of Escape, so the release arrives while the ride is paused.
    Press(Key::Escape);
    Input::Inject(FingerEvent{FingerEvent::Action::Up, right, 2});
    Press(Key::Escape);
    EXPECT_EQ(Screen_HUD::_pInstance()->_pSteeringInput(), 0);
}

TEST_F(RideScreensTest, TheHudShowsEveryStarThatTheBestCardsGive) {
    OpenGarage();
    int slot = 0;
    // The cards go into slots 0 and 1 before Ride is tapped, so that the ride starts with them
    // equipped.
    for (const char* name : {"cards/MeteorStorm", "cards/StarPouch"}) {
        Resources::Load<Module>(name)->MaxOut();
        Resources::Load<Module>(name)->Equip(slot++);
    }
    Tap("Ride");
    ASSERT_TRUE(Reaches("Game"));
    StepSeconds(0.5f);
    const auto stars = Widget("Stars")->GetComponentsInChildren<Image>();
    // Fully transparent images are passed over, so the 27 expected here are stars the player can
    // see, not just widgets that exist.
    EXPECT_EQ(std::ranges::count_if(stars, [](Ref<Image> star) { return star->GetColor().a > 0; }), 5 + 15 + 7);
}

TEST_F(RideScreensTest, AnEnergyCardRaisesTheSpecialBarOnEveryRideItsRetriesToo) {
    StartRide();
    // Measured in a ride before the card is unlocked, as the base for the three rides below.
    const float bare = ControllerSpecialMove::_pBarValueMax();

    OpenGarage();
    Resources::Load<Module>("cards/FusionCore")->Unlock();
    Resources::Load<Module>("cards/FusionCore")->Equip(0);
    Tap("Ride");
    // Each pass checks a ride, ends it and taps Retry, which starts the ride of the next pass. The
    // bar must read bare + 25 on all three: a bonus added again on each retry would give bare + 50
    // on the second.
    for (const char* ride : {"from the garage", "retried", "retried again"}) {
        SCOPED_TRACE(ride);
        ASSERT_TRUE(Reaches("Game"));
        StepSeconds(0.5f);
        EXPECT_EQ(ControllerSpecialMove::_pBarValueMax(), bare + 25);
        EndRideAt(10);
        Tap("Next");
        ASSERT_TRUE(Reaches("LeaderboardAfterGame"));
        Tap("Retry");
    }
}

TEST_F(RideScreensTest, ThePauseScreenListsOnlyTheMissionsThereAre) {
    StartRide();
    // One of the three active missions is taken away before the pause opens, so its list must have
    // two rows and no empty third.
    MissionManager::_pInstance()->_activeMissions.pop_back();
    Press(Key::Escape);
    EXPECT_THAT(ScreenOf<Screen_Pause>()->Owner()->GetComponentsInChildren<MissionButton>(), testing::SizeIs(2));
}

TEST_F(RideScreensTest, TheEnergyHintStaysTheFirstTimeAndIsLeftOutSoonAfter) {
    StartRide();
    const auto hud = Screen_HUD::_pInstance();
    hud->_pEnergyBarIndicating(true);
    EXPECT_TRUE(IsVisible("TeachSpecial"));
    // The bar has to stop indicating before it can start again, which makes the next call a second
    // showing and not a repeat of the first.
    hud->_pEnergyBarIndicating(false);
    hud->_pEnergyBarIndicating(true);
    EXPECT_FALSE(IsVisible("TeachSpecial"));
    EXPECT_TRUE(IsVisible("Ready"));
    // The second showing is counted too, although it left the hint out and showed just Ready.
    EXPECT_EQ(KeyValueStore::GetInt("TimesSeenSpecialHint"), 2);
}

TEST_F(RideScreensTest, APauseInSlowMotionHoldsAndContinuesAtFullSpeed) {
    StartRide();
    ControllerTime::_pInstance()->SlowTime(0.3f, 0.5f);
    Press(Key::Escape);
    ASSERT_EQ(Location(), "Pause");
    // Read once the pause is up, so that a second of stepping and a visit to the credits can be
    // shown to add nothing to it.
    const float distance = Game()->Distance;
    StepSeconds(1);
    Tap("Credits");
    Press(Key::Escape);
    ASSERT_EQ(Location(), "Pause");
    EXPECT_EQ(Game()->Distance, distance);

    Press(Key::Escape);
    EXPECT_EQ(Location(), "Game");
    // The ride was slowed when it was paused, yet it goes on at 1 and does not return to the
    // slowed scale.
    EXPECT_EQ(Time::Scale(), 1);

    Tap("Pause");
    Tap("Quit");
    ASSERT_TRUE(Reaches("StartScreen"));
    // The scale outlives the ride, so quitting from the pause has to restore it as well, or the
    // start screen would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(RideScreensTest, LeavingTheWindowPausesTheRideUntilThePlayerGoesOn) {
    // A desktop that minimises a window takes its focus in the same frame.
    const std::vector<WindowEvent> leavings[] = {
        {WindowEvent::Minimise}, {WindowEvent::LoseFocus}, {WindowEvent::LoseFocus, WindowEvent::Minimise}};
    for (const auto& leaving : leavings) {
        StartRide();
        // The events of one leaving are injected together, before any step, so they arrive in the
        // same frame.
        for (const WindowEvent event : leaving) Input::Inject(event);
        Step(2);
        EXPECT_EQ(Location(), "Pause");
        const float distance = Game()->Distance;
        StepSeconds(2);
        // Getting the focus back must not resume the ride by itself; that takes the Escape further
        // down.
        Input::Inject(WindowEvent::GainFocus);
        StepSeconds(1);
        EXPECT_EQ(Location(), "Pause");
        EXPECT_EQ(Game()->Distance, distance);

        // Left again while paused, it stays as it is.
        Tap("Credits");
        for (const WindowEvent event : leaving) Input::Inject(event);
        Step(2);
        Input::Inject(WindowEvent::GainFocus);
        // The first Escape closes the credits and the second closes the pause. A second pause laid
        // over the first by the repeated leaving would need one more.
        Press(Key::Escape);
        EXPECT_EQ(Location(), "Pause");
        Press(Key::Escape);
        EXPECT_EQ(Location(), "Game");
        EXPECT_EQ(TakeWarnings("cannot follow"), 0);
    }
}

TEST_F(RideScreensTest, ResultsPayOnceWhetherWatchedOrSkipped) {
    for (const bool isSkipped : {false, true}) {
        SCOPED_TRACE(isSkipped);
        StartRide(1000);
        // Held from before the ride ends, because a completed mission leaves the active list when
        // the results close and back() would then give another one.
        const auto mission = MissionManager::_pInstance()->_activeMissions.back();
        StudsManager::_pInstance()->RewardStuds(10, true);
        MissionManager::_pInstance()->AddProgressToActiveMission(2, 1);
        // The 10 studs just rewarded, the mission's reward, and the 6 that a ride ended at 130.7
        // adds in these tests. With a mission reward of 50 the award would be 66.
        const int award = 10 + mission->_pStudReward() + 6;
        EndRideAt(130.7f);
        EXPECT_EQ(Wallet(), 1000 + award);
        EXPECT_EQ(ExperienceManager::_pInstance()->_pTotalXp(), award);
        // The balance is paid as soon as the results open, while the text still shows the old
        // amount and counts up afterwards. This is why a skipped tally can lose nothing.
        EXPECT_EQ(TextOf("Wallet/Amount"), "1,000");

        if (isSkipped) Input::InjectTap({5, 300});
        // A tally that is watched needs its full time to run out; after the tap the final values
        // must be there within half a second.
        StepSeconds(isSkipped ? 0.5f : 10);
        EXPECT_EQ(TextOf("Earned/Value"), std::to_string(award));
        EXPECT_EQ(TextOf("Distance/Value"), "130m");
        Tap("Next");
        EXPECT_EQ(Location(), "LeaderboardAfterGame");
        // Checked again after Next, since closing the results must not pay a second time.
        EXPECT_EQ(Wallet(), 1000 + award);
        EXPECT_THAT(MissionManager::_pInstance()->_activeMissions, testing::Not(testing::Contains(mission)));
    }
}

TEST_F(RideScreensTest, AMissionCompletedInARideThatIsEndedFromThePauseIsPaidAtTheNextResults) {
    for (const bool isClosedBetween : {false, true}) {
        SCOPED_TRACE(isClosedBetween ? "the game closed before the next ride" : "the game kept open");
        StartRide(1000);
        const std::string name = MissionManager::_pInstance()->_activeMissions.back()->Owner()->Name();
        // Finds the mission by name on every call, because a restart replaces the mission objects
        // and a reference kept from before would not lead to the new one. It gives an empty
        // reference once the mission has left the active list.
        const auto mission = [&] {
            const auto& missions = MissionManager::_pInstance()->_activeMissions;
            const auto named = std::ranges::find_if(missions, [&](auto each) { return each->Owner()->Name() == name; });
            return named == missions.end() ? Ref<AMission>() : *named;
        };
        MissionManager::_pInstance()->AddProgressToActiveMission(2, mission()->_targetValue);
        ASSERT_TRUE(mission()->_pIsCompleted());
        // Taken after the mission is completed and before quitting, to show that leaving from the
        // pause pays nothing yet.
        const int wallet = Wallet();
        Press(Key::Escape);
        Tap("Quit");
        ASSERT_TRUE(Reaches("StartScreen"));
        if (isClosedBetween) {
            Restart();
            LeaveTheSplash();
            ASSERT_TRUE(Reaches("StartScreen"));
            ASSERT_TRUE(mission());
            EXPECT_TRUE(mission()->_pIsCompleted());
        }
        EXPECT_EQ(Wallet(), wallet);
        EXPECT_EQ(ExperienceManager::_pInstance()->_pTotalXp(), 0);
        // Nor can it be swapped away before it is paid.
        Tap("Missions");
        ASSERT_EQ(Location(), "Missions");
        std::vector<bool> swappable;
        for (const auto row : Widget("List")->GetComponentsInChildren<MissionButton>())
            swappable.push_back(row->Owner()->FindDescendant("Swap")->IsActiveInHierarchy());
        // The completed mission is the last of the three, so its row alone has no swap button.
        EXPECT_THAT(swappable, testing::ElementsAre(true, true, false));
        Press(Key::Escape);
        ASSERT_TRUE(Reaches("StartScreen"));

        Tap("Ride");
        ASSERT_TRUE(Reaches("Game"));
        StepSeconds(0.5f);
        // These three are read before the ride ends: ending it pays the reward, and the mission is
        // gone once the results close.
        const int collected = Game()->_pStudsCollectedThisRun();
        const int beforeResults = Wallet();
        const int reward = mission()->_pStudReward();
        EndRideAt(130.7f);
        // Studs collected on the road are already in the wallet when the ride ends, so they are
        // not added here. The earned total below does include them: 4 collected and a reward of 50
        // would raise the wallet by 56 and show 60.
        EXPECT_EQ(Wallet(), beforeResults + reward + 6);
        StepSeconds(10);
        EXPECT_EQ(TextOf("Earned/Value"), std::to_string(collected + reward + 6));
        EXPECT_EQ(TextOf("Wallet/Amount"), ToText(Wallet(), "n0"));
        Tap("Next");
        EXPECT_EQ(Location(), "LeaderboardAfterGame");
        EXPECT_FALSE(mission());
        EXPECT_EQ(AchievementsFacade::_pInstance()->_data->_missonCompelted, 1);
    }
}

TEST_F(RideScreensTest, AGameKilledOnTheResultsKeepsItsRewardsAndOffersItsMissionsNeverAgain) {
    // Earlier builds kept a note of the paid missions beside their record; whatever became of it, none is paid twice.
    for (const std::optional<std::string>& note : {std::optional<std::string>(), std::optional<std::string>("ff"),
                                                   std::optional<std::string>(R"({"missions":12})")}) {
        // The three cases are no note at all, a text that is not JSON, and JSON whose missions
        // entry is a number.
        SCOPED_TRACE(note.value_or("no note"));
        StartRide(1000);
        // The name is copied as a string because it has to be compared with missions loaded after
        // the game starts again.
        const std::string paid = MissionManager::_pInstance()->_activeMissions.back()->Owner()->Name();
        const int award = MissionManager::_pInstance()->_activeMissions.back()->_pStudReward() + 6;
        MissionManager::_pInstance()->AddProgressToActiveMission(2, 1);
        EndRideAt(130.7f);
        StepSeconds(1);
        // The screen shows the ride's missions until it closes.
        EXPECT_TRUE(MissionManager::_pInstance()->_activeMissions.back()->_pIsCompleted());
        // The callback edits the saved store between the kill and the new start, so the game finds
        // the note while loading. The kill comes with the results still open, before Next is
        // tapped.
        KillAndStartAgain([&](StoreFile& store) {
            if (note) store.Write({{MissionManager::PAID_KEY, *note}}, {MissionManager::PAID_KEY});
        });

        EXPECT_EQ(Wallet(), 1000 + award);
        const auto& missions = MissionManager::_pInstance()->_activeMissions;
        // The paid mission has been replaced, not just removed, so there are three again.
        EXPECT_EQ(missions.size(), 3u);
        EXPECT_FALSE(
            std::ranges::any_of(missions, [&](Ref<AMission> mission) { return mission->Owner()->Name() == paid; }));
        // Whatever the note held, loading must also remove it.
        EXPECT_FALSE(KeyValueStore::HasKey(MissionManager::PAID_KEY));
        EXPECT_EQ(AchievementsFacade::_pInstance()->_data->_missonCompelted, 1);
    }
}

TEST_F(RideScreensTest, AMissionCompletedInARideThatIsKilledCountsOnceWhenItIsCompletedAgain) {
    StartRide();
    const auto mission = MissionManager::_pInstance()->_activeMissions.back();
    const std::string name = mission->Owner()->Name();
    MissionManager::_pInstance()->AddProgressToActiveMission(2, mission->_targetValue);
    ASSERT_TRUE(mission->_pIsCompleted());
    StepSeconds(1);  // the lifetime statistics are saved now and then
    KillAndStartAgain([](StoreFile&) {});

    const auto& missions = MissionManager::_pInstance()->_activeMissions;
    EXPECT_TRUE(std::ranges::any_of(missions, [&](Ref<AMission> each) { return each->Owner()->Name() == name; }));
    // The results never paid this mission, so it is offered again and the count has to stay at 0.
    // Had the saved statistics kept it, completing it again would make 2 out of one mission.
    EXPECT_EQ(AchievementsFacade::_pInstance()->_data->_missonCompelted, 0);
}

TEST_F(RideScreensTest, TheBestDistanceIsRaisedOnlyByALongerRide) {
    const char* best = GameDefines::GlobalDefines::SAVE_KEY_DISTANCE;
    for (const auto& [before, ridden, after] : {std::tuple(500.f, 800.f, 800.f), {500.f, 300.f, 500.f}}) {
        StartRide();
        // Set after the ride has started, because a new game would not keep a value stored before.
        // With a best of 500, a ride of 800 raises it to 800 and one of 300 leaves it at 500.
        KeyValueStore::SetFloat(best, before);
        EndRideAt(ridden);
        EXPECT_EQ(KeyValueStore::GetFloat(best), after) << before << " then " << ridden;
    }
}

TEST_F(RideScreensTest, TheResultsTheLeaderboardAndTheBestDistanceCountTheSameWholeMetres) {
    for (const auto& [ridden, results, leaderboard] :
         {std::tuple(4453.7f, "4453m", "4,453"), {895.99f, "895m", "895"}, {12.f, "12m", "12"}}) {
        SCOPED_TRACE(ridden);
        StartRide();
        EndRideAt(ridden);
        // The tap skips the tally, so the distance has its final text half a second later.
        Input::InjectTap({5, 300});
        StepSeconds(0.5f);
        EXPECT_EQ(TextOf("Distance/Value"), results);
        // The fraction is cut off and not rounded: 895.99 is saved as 895, the same metres that
        // both screens show.
        EXPECT_EQ(KeyValueStore::GetFloat(GameDefines::GlobalDefines::SAVE_KEY_DISTANCE), std::trunc(ridden));
        Tap("Next");
        ASSERT_TRUE(Reaches("LeaderboardAfterGame"));
        EXPECT_EQ(TextOf("PlayerCard/Score"), leaderboard);
    }
}

TEST_F(RideScreensTest, ARideHasOneDistanceOnTheResultsAndInTheMissionsThatEndsWithTheRider) {
    const std::vector<std::pair<const char*, std::function<void(ActorLogicBike&)>>> deaths = {
        {"struck down",
         [](ActorLogicBike& bike) { bike.TakeDamage(1e6f, bike._pPosition(), Vector3::Up(), -1, false, 0); }},
        {"fallen off the road",
         [](ActorLogicBike& bike) {
             const Vector3 at = bike._pPosition();
             // The height of the road is looked up at the bike's old position, before the bike is
             // set 40 to the side and 30 below it.
             const float road = Game()->_environmentController->GetRoadPointForPosition(at, false)->_pCentre().y;
             bike._pPosition(Vector3(at.x + 40, road - 30, at.z));
         }},
    };
    for (const auto& [death, kill] : deaths) {
        SCOPED_TRACE(death);
        OpenGarage();
        const auto& all = MissionManager::_pInstance()->_allMissions;
        // A goal of at least 10,000 cannot be reached in a ride of a few seconds, and a mission
        // that ends on damage would be cut short by the blow, so neither would show the full
        // distance.
        const auto far = std::ranges::find_if(all, [](Ref<AMission> each) {
            return each.As<MissionDistance>() && each->_targetValue >= 10000 && !each->_endWhenPlayerTakesDamage;
        });
        ASSERT_NE(far, all.end());
        (*far)->CleanUp();
        // Put in place before Ride is tapped, so that the mission follows the ride from its start.
        MissionManager::_pInstance()->_activeMissions.front() = *far;
        Tap("Ride");
        ASSERT_TRUE(Reaches("Game"));
        StepSeconds(3);

        kill(*Game()->Player);
        StepUntil([] { return !Game()->Player->_pIsAlive(); }, 1);
        // Read as soon as the rider is found dead. Over 100 is required so that the ride has a
        // real distance, and the wreck must add nothing to it before the results appear.
        const float atDeath = Game()->Distance;
        ASSERT_GT(atDeath, 100);
        ASSERT_TRUE(Reaches("Results"));
        EXPECT_EQ(Game()->Distance, atDeath) << "the wreck rode on";
        // Progress is a fraction of the goal: 0.015 of 10,000 is 150 metres. One metre of
        // difference is allowed.
        EXPECT_NEAR((*far)->_pProgress() * (*far)->_targetValue, Game()->Distance, 1);
    }
}

TEST_F(RideScreensTest, TheRecordSaysWhatEndedTheRideAlsoForAFallOffTheRoad) {
    using Cause = ControllerAnalyticData::eEndCause;
    const struct {
        const char* ending;
        float depth;  // below the road; 0 for a blow on it
        Cause cause;
    } endings[] = {{"struck by a car", 0, Cause::CAR}, {"fallen off the road", 12, Cause::UNKNOWN}};
    for (const auto& [ending, depth, cause] : endings) {
        SCOPED_TRACE(ending);
        StartRide();
        StepSeconds(2);
        ActorLogicBike& bike = *Game()->Player;
        const Vector3 at = bike._pPosition();
        // The depth is a literal from the table, so comparing it exactly with 0 is reliable.
        if (depth == 0) {
            bike.TakeDamage(1e6f, at, Vector3::Up(), -1, false, GameDefines::eDamageTypeProject::IMPACT);
        } else {
            const float road = Game()->_environmentController->GetRoadPointForPosition(at, false)->_pCentre().y;
            bike._pPosition(Vector3(at.x + 40, road - depth, at.z));
        }
        ASSERT_TRUE(Reaches("Results"));
        // The fall deals no blow through TakeDamage here, and its record must say UNKNOWN instead
        // of naming a car.
        EXPECT_EQ(ControllerAnalyticData::_pInstance()->GetRunData()._pEndCause, cause);
    }
}

TEST_F(RideScreensTest, TheLeaderboardRanksThePlayerInATableOfAnyLength) {
    StartRide();
    EndRideAt(500.6f);
    StepSeconds(8);
    Press(Key::Escape);
    EXPECT_EQ(TextOf("PlayerCard/Rank"), "11.");
    EXPECT_EQ(TextOf("PlayerCard/Score"), "500");
    Press(Key::Escape);
    ASSERT_TRUE(Reaches("StartScreen"));

    // The old facade is destroyed at once, before the new one is spawned, so that the leaderboard
    // finds just the one with the short table.
    DestroyNow(LeaderboardFacade::_pInstance());
    Spawn(R"({"components": {"LeaderboardFacade": {"_leaderboardEntries": [["Slow", 100], ["Fast", 900]]}}})");
    Tap("Leaderboard");
    std::vector<std::string> names;
    for (const auto row : Widget("Wide")->GetComponentsInChildren<LeaderboardPanel>())
        names.push_back(row->Data()._name);
    // The entries are given out of order. The best of 500 from the ride above puts the player
    // between 900 and 100.
    EXPECT_THAT(names, testing::ElementsAre("Fast", "You", "Slow"));
    EXPECT_FALSE(IsVisible("Retry"));
}

TEST_F(RideScreensTest, TheCountdownRunsOnceFromThree) {
    OpenGarage();
    int completions = 0;
    Overlay_Countdown::onComplete().Add([&] { completions++; });
    Facades<ScreenFacade>::Instance()->ManualShowScreen(ScreenOf<Overlay_Countdown>());
    const auto label = Widget("Count")->GetComponent<Text>();
    // A quarter of a second at 60 frames a second. The labels are then read at 0.25, 0.75, 1.25
    // and 1.75 seconds, well away from the moments when they change.
    Step(15);
    for (const char* text : {"3", "2", "1", "GO!"}) {
        EXPECT_EQ(label->GetText(), text);
        StepSeconds(0.5f);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(ScreenOf<Overlay_Countdown>()->_pIsShowing());
}

TEST_F(RideScreensTest, TheResultsTallyTheStudsAndThenTheDistanceEachAfterABeat) {
    StartRide();
    StudsManager::_pInstance()->RewardStuds(10, true);
    EndRideAt(130.7f);
    const std::string distanceBefore = TextOf("Distance/Value");
    // A value of -1 means not seen yet; each is set once, at the first frame that shows the
    // change.
    float studsStart = -1, studsEnd = -1, distanceStart = -1;
    // Runs for 10 seconds at most and stops when the distance starts to count, the last of the
    // three moments.
    for (int frame = 1; frame <= 600 && distanceStart < 0; ++frame) {
        Step();
        const float now = frame / 60.0f;
        const std::string studs = TextOf("Earned/Value");
        if (studsStart < 0 && studs != "0") studsStart = now;
        if (studsEnd < 0 && studs == "10") studsEnd = now;
        if (TextOf("Distance/Value") != distanceBefore) distanceStart = now;
    }
    // If the studs were never seen at 10, studsEnd would still be -1 and the difference below
    // would pass wrongly: 0.5 - (-1) is 1.5.
    ASSERT_GT(studsEnd, 0);
    EXPECT_GT(studsStart, 0.7f) << "the earned panel shows for a beat before it counts";
    EXPECT_GT(distanceStart - studsEnd, 0.2f) << "and the studs rest a beat before the distance counts";
}
