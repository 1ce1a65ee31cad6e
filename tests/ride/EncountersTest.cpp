#include <set>

#include "actors/bike/ActorDataBike.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "ride/RideFixture.h"
#include "ride/encounters/ControllerArea.h"
#include "ride/encounters/ControllerSpawnerEnemy.h"
#include "ride/encounters/ControllerSpawnerObstacle.h"
#include "ride/encounters/ControllerSpawnerPickup.h"
#include "ride/encounters/ControllerStage.h"
#include "ride/encounters/ControllerWave.h"

using namespace engine;

namespace {

class EncountersTest : public RideFixture {
protected:
    static std::vector<Ref<ActorLogicBike>> Enemies() {
        auto bikes = ActorDataBike::_pListActorLogicBikes();
        std::erase_if(bikes, [](auto bike) { return !bike->_pIsAlive() || !GameController::IsEnemy(bike); });
        return bikes;
    }
    static std::string AreaName() { return Game()->_pAreaController()->_pBlueprintName(); }
};

TEST_F(EncountersTest, AnAreaLastsItsStagesAndHandsOverToTheNext) {
    StartRide();
    ControllerArea::CreateAreaController("TestArea");
    std::set<std::pair<int, int>> places;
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
    EXPECT_THAT(places, testing::ElementsAre(std::pair(340, 14), std::pair(480, 14)));

    Step(3);
    EXPECT_EQ(TakeWarnings("No stages defined"), 1);
    EXPECT_FALSE(Game()->_pAreaController());
}

TEST_F(EncountersTest, AnEnemyThatIsReturnedAliveMakesRoomForTheNext) {
    StartRide();
    const auto wave = ControllerWave::CreateWaveController("TestEnemyWave", ControllerWave::ENEMIES);
    wave->StartUse();
    const auto run = [&] {
        for (int frame = 0; frame < 30; ++frame, Step()) wave->Update();
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        run();
        ASSERT_EQ(Enemies().size(), 1u);
        Enemies().front()->ReturnActor();
    }
    run();
    EXPECT_THAT(Enemies(), testing::IsEmpty());
    EXPECT_FALSE(wave->Update());
    EXPECT_EQ(TakeLog(LogType::Info, "Enemy wave TestEnemyWave sends "), 2);
}

TEST_F(EncountersTest, BlueprintsThatLackValuesAreNamedInFullInTheWarnings) {
    EXPECT_TRUE(ControllerSpawnerEnemy::CreateSpawnControllerEnemy("TestBareSpawner"));
    EXPECT_TRUE(ControllerSpawnerObstacle::CreateSpawnControllerObstacle("TestBareSpawner"));
    EXPECT_TRUE(ControllerSpawnerPickup::CreateSpawnControllerPickup("TestBareSpawner"));
    EXPECT_TRUE(ControllerStage::CreateStageController("TestBareSpawner"));
    EXPECT_FALSE(ControllerSpawnerEnemy::CreateSpawnControllerEnemy("NoSuchSpawner"));
    EXPECT_FALSE(ControllerSpawnerObstacle::CreateSpawnControllerObstacle("TestEnemyWave"));
    EXPECT_FALSE(ControllerSpawnerPickup::CreateSpawnControllerPickup("TestSpawner"));
    EXPECT_FALSE(ControllerStage::CreateStageController("NoSuchStage"));
    EXPECT_FALSE(ControllerWave::CreateWaveController("NoSuchWave", ControllerWave::ENEMIES));
    EXPECT_FALSE(ControllerWave::CreateWaveController("TestBareSpawner", ControllerWave::OBSTACLES));
    EXPECT_FALSE(ControllerWave::CreateWaveController("TestObstacleWave", ControllerWave::ENEMIES));

    const std::string bare = ". BP name:TestBareSpawner";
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
        "ControllerWave - Bp supplied has spawner names but creation of any failed.",
    };
    for (const std::string& text : expected) EXPECT_EQ(TakeWarnings(text), 1) << text;
    EXPECT_EQ(TakeWarnings(), 0);
}

}  // namespace
