#include <set>

#include "actors/bike/ActorDataBike.h"
#include "actors/traffic/ActorDataNpc.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "ride/RideFixture.h"
#include "ride/encounters/ControllerArea.h"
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
}

}  // namespace
