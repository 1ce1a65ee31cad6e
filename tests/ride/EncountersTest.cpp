/*
 * Runs areas, stages, waves and spawners on test blueprints and on the stages that the loaded
 * blueprints name, and judges them by the actors that appear and by the log. An area works through
 * its stages, a stage deals waves, and a wave uses its spawners. The log is shared state:
 * TakeWarnings and TakeLog count the matching messages and remove them, so the order in which
 * texts are taken matters, and old messages have to be cleared before a new count.
 */
#include <map>
#include <regex>
#include <set>

#include "actors/bike/ActorDataBike.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "core/blueprints/BlueprintManager.h"
#include "ride/RideFixture.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/encounters/ControllerSpawnerEnemy.h"
#include "ride/encounters/ControllerSpawnerObstacle.h"
#include "ride/encounters/ControllerSpawnerPickup.h"
#include "ride/encounters/ControllerStage.h"
#include "ride/encounters/ControllerWave.h"

using namespace engine;

namespace {

// Adds shorthands for the living enemies and for the current area's blueprint to the ride's
// fixture.
class EncountersTest : public RideFixture {
protected:
    static std::vector<Ref<ActorLogicBike>> Enemies() {
        // A copy, so that erasing from it leaves the list of bikes in ActorDataBike as it is.
        auto bikes = ActorDataBike::_pListActorLogicBikes();
        std::erase_if(bikes, [](auto bike) { return !bike->_pIsAlive() || !GameController::IsEnemy(bike); });
        return bikes;
    }
    // Needs a current area. Once the last one has ended there is none, and the controller itself
    // must be tested instead.
    static std::string AreaName() { return Game()->_pAreaController()->_pBlueprintName(); }
};

TEST_F(EncountersTest, AnAreaLastsItsStagesAndHandsOverToTheNext) {
    StartRide();
    ControllerArea::CreateAreaController("TestArea");
    std::set<std::pair<int, int>> places;
    // Runs at every check of StepUntil, so it also records where the living obstacles stand. The
    // set keeps one entry for an obstacle seen in many frames, while one that moved would add
    // further places.
    const auto hasEnded = [&] {
        for (const auto npc : ActorDataNpc::_pListActorLogicNpcs()) {
            if (npc->_pIsAlive())
                places.emplace(RoundToInt(npc->_pPosition().z), RoundToInt(npc->_pPosition().x + 0.5f));
        }
        return AreaName() != "TestArea";
    };
    ASSERT_TRUE(StepUntil(hasEnded, 20));
    EXPECT_EQ(AreaName(), "TestAreaBroken");
    EXPECT_NEAR(Game()->Distance, 300, 8);
    EXPECT_EQ(TakeWarnings("missing wave list"), 1);
    EXPECT_EQ(TakeWarnings("SquadTactic can not be found: Nonsense"), 1);

    // One attempt for each of the two waves: the bad node finds no marker, and the good one is in the right-hand lane.
    EXPECT_EQ(TakeWarnings("couldnt find valid position"), 2);
    EXPECT_EQ(TakeWarnings("cant find bp with name NoSuchObstacle"), 2);
    EXPECT_THAT(places, testing::ElementsAre(std::pair(340, 14), std::pair(480, 14)));

    // The area that took over has no stages. It gets a few frames to report that and to end, with
    // no area after it.
    Step(3);
    EXPECT_EQ(TakeWarnings("No stages defined"), 1);
    EXPECT_FALSE(Game()->_pAreaController());
}

TEST_F(EncountersTest, AnEnemyThatIsReturnedAliveMakesRoomForTheNext) {
    StartRide();
    // Made without a stage, so the test has to start the wave and call its Update for each frame.
    const auto wave = ControllerWave::CreateWaveController("TestEnemyWave", ControllerWave::ENEMIES);
    wave->StartUse();
    const auto run = [&] {
        for (int frame = 0; frame < 30; ++frame, Step()) wave->Update();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        run();
        ASSERT_EQ(Enemies().size(), 1u);
        // Returned while alive, not killed. The wave must still free the place, or the second
        // attempt would find no enemy.
        Enemies().front()->ReturnActor();
    }
    // Both enemies of the wave are used up by now: a third run brings none, and Update answers
    // false because the wave is over.
    run();
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_FALSE(wave->Update());
    EXPECT_EQ(TakeLog(LogType::Info, "Enemy wave TestEnemyWave sends "), 2);
}

TEST_F(EncountersTest, BlueprintsThatLackValuesAreNamedInFullInTheWarnings) {
    // Missing single values only cause warnings, and the object is still made. These four calls
    // account for the 18 messages that end in the bare spawner's name and start the list.
    EXPECT_TRUE(ControllerSpawnerEnemy::CreateSpawnControllerEnemy("TestBareSpawner"));
    EXPECT_TRUE(ControllerSpawnerObstacle::CreateSpawnControllerObstacle("TestBareSpawner"));
    EXPECT_TRUE(ControllerSpawnerPickup::CreateSpawnControllerPickup("TestBareSpawner"));
    EXPECT_TRUE(ControllerStage::CreateStageController("TestBareSpawner"));
    // A missing blueprint, or one without the list that its controller needs, gives no object.
    EXPECT_FALSE(ControllerSpawnerEnemy::CreateSpawnControllerEnemy("NoSuchSpawner"));
    EXPECT_FALSE(ControllerSpawnerObstacle::CreateSpawnControllerObstacle("TestEnemyWave"));
    EXPECT_FALSE(ControllerSpawnerPickup::CreateSpawnControllerPickup("TestSpawner"));
    EXPECT_FALSE(ControllerStage::CreateStageController("NoSuchStage"));
    EXPECT_FALSE(ControllerWave::CreateWaveController("NoSuchWave", ControllerWave::ENEMIES));
    EXPECT_FALSE(ControllerWave::CreateWaveController("TestBareSpawner", ControllerWave::OBSTACLES));
    // The wave exists, but its three spawners are for obstacles and have no enemy types. Each
    // fails with its own warning and then the wave with a fourth.
    EXPECT_FALSE(ControllerWave::CreateWaveController("TestObstacleWave", ControllerWave::ENEMIES));

    const std::string bare = ". BP name:TestBareSpawner";
    // A text matches any message that contains it, and is then removed. TestSpawnerBadNode
    // therefore has to come before TestSpawner, which is the start of the longer name and would
    // otherwise count 2.
    const std::string expected[] = {
        "ControllerSpawnerEnemy - Bp supplied missing max number to spawn" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing max spawned at once" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing spawn chance" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing spawn delay Min value" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing spawn delay Max value" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing spawn on start value" + bare,
        "ControllerSpawnerObstacle - Bp supplied missing spawn chance" + bare,
        "ControllerSpawnerObstacle - Bp supplied missing spawn delay Min value" + bare,
        "ControllerSpawnerObstacle - Bp supplied missing spawn delay Max value" + bare,
        "ControllerSpawnerObstacle - Bp supplied missing randomiz Y value" + bare,
        "ControllerSpawnerObstacle - Bp supplied missing force forward z value" + bare,
        "ControllerSpawnerPickup - Bp supplied missing spawn chance" + bare,
        "ControllerSpawnerPickup - Bp supplied missing spawn delay Min value" + bare,
        "ControllerSpawnerPickup - Bp supplied missing spawn delay Max value" + bare,
        "ControllerStage - Bp supplied missing stage length" + bare,
        "ControllerStage - Bp supplied missing wave list, or list is empty" + bare,
        "ControllerStage - Bp supplied missing obstacle wave list, or list is empty" + bare,
        "ControllerStage - Bp supplied missing enemy wave list, or list is empty" + bare,
        "ControllerSpawnerEnemy - Bp supplied for Spawner can not be found: NoSuchSpawner",
        "ControllerSpawnerObstacle - Bp missing spawn nodes list or list empty. BP name:TestEnemyWave",
        "ControllerSpawnerPickup - Bp supplied missing pickup type list, or list is empty. BP name:TestSpawner",
        "ControllerStage - Bp supplied for stage can not be found: NoSuchStage",
        "ControllerWave - Bp supplied for Wave can not be found: NoSuchWave",
        "ControllerWave - Bp supplied missing spawner list, or list is empty" + bare,
        "ControllerSpawnerEnemy - Bp supplied missing enamy type list, or list is empty. BP name:TestSpawnerBadNode",
        "ControllerSpawnerEnemy - Bp supplied missing enamy type list, or list is empty. BP name:TestSpawner",
        "ControllerSpawnerEnemy - Bp supplied missing enamy type list, or list is empty. BP "
        "name:TestUnknownTypeSpawner",
        "ControllerWave - Bp supplied has spawner names but creation of any failed.",
    };
    for (const std::string& text : expected) EXPECT_EQ(TakeWarnings(text), 1) << text;
    // Nothing may be left over, so a warning that is not in the list fails the test too.
    EXPECT_EQ(TakeWarnings(), 0);
}

TEST_F(EncountersTest, EveryStageDealsItsWavesInTheWrittenOrderOrShuffledAsItsDataSays) {
    StartRide();
    // One kind of wave in a stage: the blueprint keys of its count, its pool and its shuffle flag,
    // and the word that starts its log messages.
    struct Track {
        ControllerWave::Kind kind;
        const char *count, *pool, *random, *logged;
    };
    const Track tracks[] = {
        {ControllerWave::ENEMIES, "EnemyWaves", "EnemyWavePool", "RandomEnemys", "Enemy"},
        {ControllerWave::OBSTACLES, "ObstacleWaves", "ObstacleWavePool", "RandomObstacles", "Obstacle"},
        {ControllerWave::PICKUPS, "PickUpWaves", "PickUpWavePool", "RandomPickUps", "Pickup"}};
    std::set<std::string> stages;
    for (const auto& blueprint : DataBlueprints::BlueprintManager::_pBlueprintsReadOnly()) {
        std::vector<std::string> names;
        if (blueprint.TryGetStringArray("_stageNames", names)) stages.insert(names.begin(), names.end());
    }
    // Without stages the loops below would check nothing and pass.
    ASSERT_GE(stages.size(), 2u);
    int shuffledTracks = 0, orderedTracks = 0;
    for (const std::string& name : stages) {
        const DataBlueprints::DataBlueprint* data = DataBlueprints::BlueprintManager::GetBlueprint(name);
        if (!data) continue;  // a test area names one that is missing on purpose
        for (const Track& track : tracks) {
            SCOPED_TRACE(name + " " + track.logged);
            std::vector<std::string> pool;
            if (!data->TryGetBlueprintNameArray(track.pool, pool) || pool.empty()) continue;
            bool random = false;
            if (!data->TryGetBool(track.random, random)) random = true;  // where the data is silent
            int count = 0;
            if (!data->TryGetInt(track.count, count)) count = 1;

            // The enemies' track ends the stage after its count of waves; the others go round their pools.
            const int dealt =
                track.kind == ControllerWave::ENEMIES ? std::max(count, 1) : 6 * static_cast<int>(pool.size());
            const auto stage = ControllerStage::CreateStageController(name);
            // Clears the messages of earlier tracks, so that only this stage's waves are read
            // back.
            TakeLog(LogType::Info, " wave ");
            stage->StartUse();
            // StartUse has dealt the first wave, so the loop starts at 1. No frame is stepped, and
            // the stage moves on only through these calls.
            for (int wave = 1; wave < dealt; ++wave) stage->ContinueToNextWave(track.kind);
            std::vector<std::string> order;
            // StartUse can start waves of the other kinds as well; the track's word picks out its
            // own.
            const std::regex started(std::string(track.logged) + " wave (\\S+) starts at");
            for (const LogEntry& entry : Logged()) {
                std::smatch match;
                if (std::regex_search(entry.message, match, started)) order.push_back(match[1]);
            }
            TakeLog(LogType::Info, " wave ");
            // Comes before the ASSERT, which leaves the test when it fails and would leave the
            // stage in use.
            stage->FinishUse();
            ASSERT_EQ(order.size(), static_cast<size_t>(dealt));

            std::set<std::vector<std::string>> rounds;
            // Takes only full rounds: 4 enemy waves from a pool of 3 give one round, and the
            // fourth wave is not compared.
            for (size_t at = 0; at + pool.size() <= order.size(); at += pool.size()) {
                std::vector<std::string> round(order.begin() + static_cast<ptrdiff_t>(at),
                                               order.begin() + static_cast<ptrdiff_t>(at + pool.size()));
                if (!random) {
                    EXPECT_EQ(round, pool) << "a track that is not shuffled deals its waves as written";
                }
                // Stored before the sort below, since the set is there to count the different
                // orders.
                rounds.insert(round);
                std::ranges::sort(round);
                std::vector<std::string> written = pool;
                std::ranges::sort(written);
                EXPECT_EQ(round, written) << "each round deals every wave of the pool once";
            }
            // With fewer waves than the pool holds there was no full round above, so the start of
            // the pool is compared instead.
            if (!random && order.size() < pool.size()) {
                EXPECT_TRUE(std::equal(order.begin(), order.end(), pool.begin())) << "dealt as written";
            }
            // A pool that repeats a single name looks the same in every order, so it cannot show
            // whether it was shuffled.
            const bool alike = std::set(pool.begin(), pool.end()).size() == 1;
            if (random && !alike && rounds.size() > 1) ++shuffledTracks;
            if (random && !alike && order.size() >= 2 * pool.size()) {
                EXPECT_GT(rounds.size(), 1u) << "a shuffled track deals its rounds in the same order every time";
            }
            orderedTracks += !random;
        }
    }
    // Both kinds must have occurred, or one half of the checks would have passed without being
    // run.
    EXPECT_GT(shuffledTracks, 0);
    EXPECT_GT(orderedTracks, 0);
}

}  // namespace
