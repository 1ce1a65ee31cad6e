#include "actors/combat/FightTest.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/projectiles/ActorLogicProjectile.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "actors/weapons/WeaponRanged.h"
#include "engine/scene/Time.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/TargetMarker.h"

using namespace engine;
using namespace GameDefines;

TEST_F(FightTest, TheMarkerLocksOnAndAStarHomesIn) {
    int locks = 0;
    int thrown = 0;
    TargetMarker::_OnTargetLock().Add([&] { ++locks; });
    WeaponRanged::_onPlayerSpawnedStar().Add([&] { ++thrown; });
    // More throws than the pool has stars, so that some fly again.
    for (const Vector3 offset : {Vector3(13, 0, 15), Vector3(-13, 0, 20), Vector3(0, 0, 40), Vector3(-9, 0, 8),
                                 Vector3(9, 0, 80)}) {
        SCOPED_TRACE(offset.z);
        const auto enemy = Partner(offset - Vector3(_player->_pPosition().x, 0, 0));
        const int stars = _player->GetAmmoForWeapon(eWeaponType::STAR);
        locks = 0;
        ASSERT_TRUE(StepUntil([&] { return locks > 0; }, 3));
        EXPECT_EQ(TargetMarker::_pInstance()->_pTarget(), enemy);

        Press(Key::LeftAlt);
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 1; }, 0.5f));
        EXPECT_LT(Time::Scale(), 1);
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 0; }, 2));
        EXPECT_EQ(enemy->_pHealthMax() - enemy->_pHealth(), 35);
        EXPECT_EQ(_player->GetAmmoForWeapon(eWeaponType::STAR), stars - 1);
        Watch(0.3f);
        enemy->ReturnActor();
        StepSeconds(1);
    }
    EXPECT_EQ(thrown, 5);
    EXPECT_FALSE(_player->_pCouldUseStars());
}

TEST_F(FightTest, AQueuedThrowGoesBeforeAnEarlierSwipe) {
    Partner({0, 0, 40});
    ASSERT_TRUE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }));
    Tap();
    Tap();
    Press(Key::LeftAlt);
    FinishMove();
    Step();
    EXPECT_EQ(_player->_pMoveSysBike()->_pCurrentMoveHash(), MoveProjectileWithBuildUp::MOVE_STATIC_HASH);
}

TEST_F(FightTest, TheSpecialMoveOpensTheBladesSpeedsTheBikeAndClearsTheRoad) {
    const float bar = ControllerSpecialMove::_pBarValue();
    StepSeconds(1);
    EXPECT_GT(ControllerSpecialMove::_pBarValue(), bar);
    const auto blades = _player->_pWeaponsSpecial();
    ASSERT_EQ(blades.size(), 2u);
    const auto spread = [](Ref<SpecialAttackWeapon> blade) { return std::abs(blade->Owner()->Forward().x); };

    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
        const auto enemy = Partner({3.5f, 0, 25}, "EnemyMedium");
        const auto car = Place("TrafficCar", {0, 0, 110});
        Press(Key::F);
        Watch(0.5f);
        for (const auto blade : blades) EXPECT_GT(spread(blade), 0.9f);
        EXPECT_TRUE(_player->IsWeaponDrawn(eWeaponType::KATANA));
        EXPECT_GT(_player->_pSpeed(), _player->_pSpeedBase() * 1.2f);
        EXPECT_TRUE(WatchUntil([&] { return enemy->_pHealth() < enemy->_pHealthMax(); }, 2));
        EXPECT_TRUE(WatchUntil([&] { return car->_pPosition().y > 5; }, 3));
        EXPECT_GT(_player->_pSpeed(), _player->_pSpeedBase());

        ASSERT_TRUE(StepUntil([] { return !ControllerSpecialMove::_pSpecialActive(); }, 30));
        StepSeconds(2);
        for (const auto blade : blades) EXPECT_TRUE(blade->_pIsIdle() && spread(blade) < 0.1f);
        EXPECT_FALSE(_player->IsWeaponDrawn(eWeaponType::KATANA));
        EXPECT_NEAR(_player->_pSpeed(), _player->_pSpeedBase(), 2);
        StepSeconds(2);
    }
}
