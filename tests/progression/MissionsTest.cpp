/*
 * Tests the missions: how progress is recorded and reported, how finished ones are replaced from
 * shuffled bags, and how the slots come back from a saved record. A mission manager deals from the
 * bags below it into its active slots, and studs given to the wallet drive the progress. Many
 * tests use a small bag in place of the shipped ones, so that its size and targets are known. The
 * stored record holds the slots, the bag, the place in it and the seed of its shuffle.
 */
#include <set>

#include "engine/base/Clock.h"
#include "engine/math/Random.h"
#include "flow/FlowController.h"
#include "progression/ProgressionTest.h"
#include "progression/missions/MissionManager.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class MissionsTest : public ProgressionTest {
protected:
    static MissionManager& Manager() { return *MissionManager::_pInstance(); }

    /// The name and value of each slot.
    static std::vector<std::string> Slots() {
        std::vector<std::string> slots;
        for (const Ref<AMission> mission : Manager()._activeMissions) {
            slots.push_back(mission->Owner()->Name() + " " + mission->GetCompletionStatus());
        }
        return slots;
    }

    /// Puts a manager in charge whose one bag follows itself, with missions to collect 100, 200... studs.
    Ref<SceneObject> SpawnSmallBag(int size) {
        // Builds the children as text: a size of 2 gives M1 with a target of 100 and M2 with 200.
        // The path "." makes the bag its own successor, so dealing goes on for ever.
        std::string missions;
        for (int i = 1; i <= size; ++i) {
            missions +=
                fmt::format(R"({}{{"name": "M{}", "components": {{"MissionCollectStuds": {{"_targetValue": {}}}}}}})",
                            i > 1 ? "," : "", i, i * 100);
        }
        return Spawn(R"({"components": {"MissionManager": {}},
            "children": [{"components": {"MissionBag": {"_nextBags": ["."]}}, "children": [)" +
                     missions + "]}]}");
    }
};

TEST_F(MissionsTest, AMissionReportsItsHighestMilestoneAndCompletesOnce) {
    SpawnSmallBag(1);
    std::vector<float> reports;
    MissionManager::_onMissionProgressMilestone().Add([&](Ref<AMission>, float mark) { reports.push_back(mark); });
    MissionManager::_onMissionComplete().Add([&](Ref<AMission>) { reports.push_back(1); });
    // Given before recording starts, so these 90 must not count.
    Wallet().RewardStuds(90, false);
    Manager().StartRecording();
    // The running totals are 20, 55, 60 and 75 of 100. Reaching 55 reports 0.5, 60 reports nothing
    // new, and 75 reports 0.75.
    for (const int studs : {20, 35, 5, 15}) Wallet().RewardStuds(studs, false);
    Manager().Save();
    EXPECT_THAT(
        Stored("missionData"),
        testing::StartsWith(
            R"({"missions":[{"name":"M1","data":{"CollectStuds100Ever":75.0}}],"bagIndex":0,"elem":1,"seed":)"));
    // The first 50 completes the mission and the second must not report again, nor may recording
    // anew. The status stops at 100/100.
    for (const int studs : {50, 50}) Wallet().RewardStuds(studs, false);
    Manager().StartRecording();
    Wallet().RewardStuds(50, false);
    EXPECT_THAT(reports, ElementsAre(0.5f, 0.75f, 1));
    EXPECT_THAT(Slots(), ElementsAre("M1 100/100"));
}

TEST_F(MissionsTest, AMissionWithoutATargetReadsAsDoneOnceItCompletes) {
    SpawnSmallBag(1);
    const Ref<AMission> mission = Manager()._allMissions[0];
    // A share of a zero target has no value, so a completed mission must read as 1 without
    // dividing.
    mission->_targetValue = 0;
    Manager().StartRecording();
    Wallet().RewardStuds(5, false);
    EXPECT_TRUE(mission->_pIsCompleted());
    EXPECT_EQ(mission->_pProgress(), 1);
}

TEST_F(MissionsTest, NothingCompletesForAKidAndOneRideMissionsStartOver) {
    SpawnSmallBag(2);
    // The controller starts in the band for kids, where a mission may pass its target without
    // completing.
    Add<FlowController>();
    // The list of all missions keeps the order of the bag's children, so index 0 is M1 whatever
    // the shuffle. The slots follow the shuffle, hence the comparison without order below.
    Manager()._allMissions[0]->_period = AMission::EPeriod::InOneRun;
    Manager().StartRecording();
    Wallet().RewardStuds(150, false);
    Manager().CleanUpPostMission();
    EXPECT_THAT(Slots(), testing::UnorderedElementsAre("M1 0/100", "M2 150/200"));
}

// Replaces finished missions a thousand times with the shipped bags and again with a bag of four.
// Four missions for three slots leave a single spare, so the small bag runs out and is shuffled
// very often while its missions are still in play.
TEST_F(MissionsTest, AThousandDealsAndRestoresKeepTheSlotsDistinctAndUnharmed) {
    const auto shipped = [] { return Make("boot/Progression"); };
    const auto small = [this] { return SpawnSmallBag(4); };
    for (const auto& wake : std::vector<std::function<Ref<SceneObject>()>>{shipped, small}) {
        // Removes the record of the previous setup, which would otherwise be restored into this
        // one.
        KeyValueStore::DeleteAll();
        Ref<SceneObject> root = wake();
        for (int round = 0; round < 1000; ++round) {
            Clock::Advance(0.137);
            const int done = Random::Range(0, 3);
            // A neighbouring slot, wrapping from 2 to 0. Its progress must survive the replacement
            // next to it.
            const Ref<AMission> bystander = Manager()._activeMissions[(done + 1) % 3];
            bystander->_pProgress(0.5f);
            Manager()._activeMissions[done]->_pProgress(1);
            Manager().AdvanceMissions();
            ASSERT_EQ(bystander->_pProgress(), 0.5f);
            // The new mission may be one that was finished earlier, so dealing it again has to
            // clear its progress.
            ASSERT_EQ(Manager()._activeMissions[done]->_pProgress(), 0);
            std::set<int> distinct;
            for (const Ref<AMission> mission : Manager()._activeMissions) distinct.insert(mission.Id());
            ASSERT_EQ(distinct.size(), 3u);
            // Goes on to save and restore in about one round of three.
            if (Random::Range(0, 3) > 0) continue;

            const auto before = Slots();
            Manager().Save();
            // The old manager goes before the new one wakes, as both would be reached through the
            // same instance.
            DestroyNow(root);
            root = wake();
            ASSERT_EQ(Slots(), before);
        }
    }
}

TEST_F(MissionsTest, ARestoredBagDealsOnInItsOrderEvenAfterSeveralShuffles) {
    const auto swapFirst = [] {
        Manager().ReplaceActiveMission(Manager()._activeMissions[0]);
        return Slots()[0];
    };
    SpawnSmallBag(9);
    // Three dealt at the start and fifteen swaps make 18, twice the size of the bag, so its order
    // has been shuffled anew before saving.
    for (int i = 0; i < 15; ++i) {
        Clock::Advance(0.137);
        swapFirst();
    }
    Manager().Save();
    // Braces guarantee evaluation from left to right. These swaps come after the save, so the
    // manager spawned next restores the place before them and must deal the same three.
    const std::vector next{swapFirst(), swapFirst(), swapFirst()};
    SpawnSmallBag(9);
    EXPECT_EQ((std::vector{swapFirst(), swapFirst(), swapFirst()}), next);
}

TEST_F(MissionsTest, ADamagedRecordCostsOnlyTheDamagedSlot) {
    // The unknown name, the repeated Studs50 and the bare 7 are dropped. Stars5 keeps its slot but
    // starts at 0, since its data belongs to another key. The third slot is dealt afresh, with the
    // bag index and place far out of range.
    RestartWith("missionData", R"({"missions":[{"name":"Gone","data":{}},
        {"name":"Studs50","data":{"CollectStuds50Ever":20.0}}, {"name":"Studs50"}, 7,
        {"name":"Stars5","data":{"ThrowShurikens9Ever":4.0}}],"bagIndex":41,"elem":900,"seed":"x"})");
    EXPECT_THAT(Slots(), ElementsAre("Studs50 20/50", "Stars5 0/5", testing::_));
    for (const char* record : {"", "[1]", "{\"missions\":", R"({"missions":3,"bagIndex":1,"elem":99,"seed":1})"}) {
        RestartWith("missionData", record);
        EXPECT_EQ(Slots().size(), 3u) << record;
    }

    // The first bag used up moves on to the next; without the seed that shuffled it, its place means nothing and
    // the bag starts over.
    const std::set<std::string> first{"Distance2000", "Studs50", "Enemies5", "Stars5", "Damage100", "Energy80"};
    for (const auto& [record, fromFirst] : {std::pair{R"({"missions":[],"bagIndex":0,"elem":6,"seed":5})", false},
                                            {R"({"missions":[],"bagIndex":0,"elem":6})", true},
                                            {R"({"missions":[],"bagIndex":0,"elem":6,"seed":"x"})", true}}) {
        RestartWith("missionData", record);
        for (const Ref<AMission> mission : Manager()._activeMissions) {
            EXPECT_EQ(first.contains(mission->Owner()->Name()), fromFirst) << record;
        }
    }

    // A whole record deals the same at any time of day, with the first place or the first seed too.
    const auto dealtAt = [this](std::string_view record, double seconds) {
        KeyValueStore::SetString("missionData", record);
        Restart();
        Clock::Advance(seconds);
        WakeManagers();
        return Slots();
    };
    // Zero is a real place and a real seed, and must not be taken for a missing one.
    for (const char* record :
         {R"({"missions":[],"bagIndex":0,"elem":0,"seed":5})", R"({"missions":[],"bagIndex":0,"elem":2,"seed":0})"}) {
        EXPECT_EQ(dealtAt(record, 0.137), dealtAt(record, 0.512)) << record;
    }
}

}  // namespace
