/*
 * Tests the player's two stronger attacks, the thrown star and the special move, together with the
 * move queue and the cards that change them. The star tests wait for the target marker before they
 * press the throw key, then follow the star by the number of objects out of its pool: one while it
 * flies, none once it is back. The special move tests fill the bar, press its key, and wait until
 * the move is over before the next round, since all rounds of a test share one ride and one
 * player.
 */
#include "actors/combat/FightTest.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/projectiles/ActorLogicProjectile.h"
#include "actors/weapons/SpecialAttackObject.h"
#include "actors/weapons/WeaponRanged.h"
#include "core/pools/ObjectPoolProject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "progression/cards/ModuleData.h"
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
    for (const Vector3 offset :
         {Vector3(13, 0, 15), Vector3(-13, 0, 20), Vector3(0, 0, 40), Vector3(-9, 0, 8), Vector3(9, 0, 80)}) {
        SCOPED_TRACE(offset.z);
        // Only the player's x is taken away, so x is a place across the road while z stays a
        // distance ahead: 13 means x 13 from any lane.
        const auto enemy = Partner(offset - Vector3(_player->_pPosition().x, 0, 0));
        const int stars = _player->GetAmmoForWeapon(eWeaponType::STAR);
        // Cleared after the enemy is placed, so that the wait below needs a lock made in this
        // round.
        locks = 0;
        ASSERT_TRUE(StepUntil([&] { return locks > 0; }, 3));
        EXPECT_EQ(TargetMarker::_pInstance()->_pTarget(), enemy);

        Press(Key::LeftAlt);
        // One star out of the pool means that the throw has let go; the count back at zero means
        // that the flight has ended. The health is compared only then.
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 1; }, 0.5f));
        // Time runs slower while the star is in the air.
        EXPECT_LT(Time::Scale(), 1);
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 0; }, 2));
        EXPECT_EQ(enemy->_pHealthMax() - enemy->_pHealth(), 35);
        // Five rounds spend one star each, and no round gives any back, so after the loop the
        // player has none left to throw.
        EXPECT_EQ(_player->GetAmmoForWeapon(eWeaponType::STAR), stars - 1);
        Watch(0.3f);
        enemy->ReturnActor();
        StepSeconds(1);
    }
    EXPECT_EQ(thrown, 5);
    EXPECT_FALSE(_player->_pCouldUseStars());
    // Out of stars, nothing is marked for one.
    locks = 0;
    Partner({0, 0, 40});
    // Here the wait is meant to run out: two seconds go by with an enemy in the same place as the
    // third round's, and the marker stays unused.
    EXPECT_FALSE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }, 2));
    EXPECT_EQ(locks, 0);
}

TEST_F(FightTest, AThrownStarShowsTheEffectsThatTheCardsGiveStarsAndNoOthers) {
    using enum Module::EEffectWeapon;
    const Ref<SceneObject> pool = ObjectPoolProject::_pInstance()->Owner()->FindChild("PROJECTILE_STAR");
    // No effect, one, and two. Their number is enough to tell the cases apart in the trace.
    const std::vector<Module::EEffectWeapon> cases[] = {{}, {VIRUS}, {ELECTRIC, ENERGY}};
    for (const auto& effects : cases) {
        SCOPED_TRACE(effects.size());
        // Set before the throw, so that the star leaves the pool with this round's effects.
        Cards()._weaponEffectRanged = effects;
        const auto enemy = Partner({0, 0, 40});
        ASSERT_TRUE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }, 3));
        Press(Key::LeftAlt);
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 1; }, 0.5f));
        // Looked up only while exactly one star is in use, so that the one found is the one
        // thrown.
        const Ref<SceneObject> star = pool->GetComponentInChildren<ActorLogicProjectile>()->Owner();
        // All three children are checked in each round, the unwanted ones too, so an effect left
        // on from the round before would show: the last case needs Virus off after the second had
        // it on.
        for (const auto& [effect, child] : {std::pair(ENERGY, "Energy"), {ELECTRIC, "Electric"}, {VIRUS, "Virus"}}) {
            EXPECT_EQ(star->FindChild(child)->IsActive(), std::ranges::count(effects, effect) > 0) << child;
        }
        ASSERT_TRUE(WatchUntil([] { return InUse(ePooledObjects::PROJECTILE_STAR) == 0; }, 2));
        enemy->ReturnActor();
        StepSeconds(1);
    }
}

TEST_F(FightTest, ACardGrowsStarsBackOneAtATimeAtItsRate) {
    // Makes room for the three stars that are to grow back.
    _player->DeltaAmmoForWeapon(eWeaponType::STAR, -3);
    const int stars = _player->GetAmmoForWeapon(eWeaponType::STAR);
    Cards()._shurikenRegen = 2;  // a star every half second
    // The quarter second puts each check midway between two gains. Stars come at 0.5, 1 and 1.5
    // seconds, and the checks at 0.25, 0.75, 1.25 and 1.75 find 0, 1, 2 and 3 of them.
    StepSeconds(0.25f);
    for (const int grown : {0, 1, 2, 3}) {
        EXPECT_EQ(_player->GetAmmoForWeapon(eWeaponType::STAR), stars + grown) << grown;
        StepSeconds(0.5f);
    }
    EXPECT_GT(InUse(ePooledObjects::PFX_PICKUP_AMMO), 0);
}

TEST_F(FightTest, AQueuedThrowGoesBeforeAnEarlierSwipe) {
    Partner({0, 0, 40});
    ASSERT_TRUE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }));
    // The first tap starts a swipe, the second queues another behind it, and the throw is queued
    // last.
    Tap();
    Tap();
    Press(Key::LeftAlt);
    FinishMove();
    // The wait ends when no move is playing, so one more frame is needed for the next queued move
    // to begin. That it is the throw shows that priority counts before the order of arrival.
    Step();
    EXPECT_EQ(_player->_pMoveSysBike()->_pCurrentMoveHash(), MoveProjectileWithBuildUp::MOVE_STATIC_HASH);
}

TEST_F(FightTest, QueuedMovesThatDoNotExistAreDroppedWithAWarningEachTimeTheyAreWeighed) {
    MovementSystemBike& moves = *_player->_pMoveSysBike();
    Tap();
    ASSERT_TRUE(moves._pIsPlayingAnyMove());
    // Each call is accepted although no such move exists, because the running swipe only lets it
    // queue; the hash is found unknown when its turn comes.
    for (const uint32_t unknown : {1u, 2u, 3u}) EXPECT_TRUE(moves.PlayMove(unknown, true, true));
    FinishMove();
    // One a frame, the oldest first, each after its priority is asked once more.
    for (int queued = 3; queued > 0; --queued) {
        Step();
        // Every move still waiting has its priority asked once in the frame, so the warnings fall
        // from 3 to 2 to 1 as the queue empties.
        EXPECT_EQ(TakeWarnings("MovementSystemBike - GetMovePriority - move not found, HashId: "), queued);
        // Turns the moves left into the hash that is dropped: with 3 queued it is 1, with 2 it is
        // 2, with 1 it is 3.
        EXPECT_EQ(TakeWarnings("MovementSystemBike - GetMoveNameFromHash - move not found, HashId: " +
                               std::to_string(4 - queued)),
                  1);
        EXPECT_EQ(TakeWarnings("MovementSystemBase - StartMove - Move requested not present in dictionary. Move: "
                               "INVALID"),
                  1);
    }
    EXPECT_FALSE(moves._pHasQueuedMoves() || moves._pIsPlayingAnyMove());
}

TEST_F(FightTest, TheSpecialMoveOpensTheBladesSpeedsTheBikeAndClearsTheRoad) {
    const float bar = ControllerSpecialMove::_pBarValue();
    StepSeconds(1);
    EXPECT_GT(ControllerSpecialMove::_pBarValue(), bar);
    // This is a copy, so erasing from it leaves the player's own list of weapons whole.
    auto blades = _player->_pWeaponsSpecial();
    std::erase_if(blades, [](auto blade) { return blade->Owner()->Name() == "BladeReach"; });  // it is never seen
    ASSERT_EQ(blades.size(), 2u);
    // How far a blade points sideways: near 1 when it stands out from the bike, near 0 when it
    // lies along the road. The absolute value lets the left and the right blade share one check.
    const auto spread = [](Ref<SpecialAttackWeapon> blade) { return std::abs(blade->Owner()->Forward().x); };

    // The second use shows that the first has put blades, sword and speed back as they were.
    for (int use = 0; use < 2; ++use) {
        SCOPED_TRACE(use);
        ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
        const auto enemy = Partner({3.5f, 0, 25}, "EnemyMedium");
        // Far behind the enemy, so that the bike reaches the two one after the other.
        const auto car = Place("TrafficCar", {0, 0, 110});
        Press(Key::F);
        Watch(0.5f);
        for (const auto blade : blades) EXPECT_GT(spread(blade), 0.9f);
        EXPECT_TRUE(_player->IsWeaponDrawn(eWeaponType::KATANA));
        EXPECT_GT(_player->_pSpeed(), _player->_pSpeedBase() * 1.2f);
        EXPECT_TRUE(WatchUntil([&] { return enemy->_pIsDead(); }, 2));
        EXPECT_TRUE(WatchUntil([&] { return car->_pPosition().y > 5; }, 3));
        // Asked after both hits: the bike is still faster than its base speed, so neither has
        // ended the boost.
        EXPECT_GT(_player->_pSpeed(), _player->_pSpeedBase());

        ASSERT_TRUE(StepUntil([] { return !ControllerSpecialMove::_pSpecialActive(); }, 30));
        StepSeconds(2);
        for (const auto blade : blades) EXPECT_TRUE(blade->_pIsIdle() && spread(blade) < 0.1f);
        EXPECT_FALSE(_player->IsWeaponDrawn(eWeaponType::KATANA));
        EXPECT_NEAR(_player->_pSpeed(), _player->_pSpeedBase(), 2);
        StepSeconds(2);
    }
}

TEST_F(FightTest, TheSpecialMovesArmourSoftensHitsButNotTheFallBelowTheRoad) {
    ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
    Press(Key::F);
    ASSERT_TRUE(StepUntil([] { return ControllerSpecialMove::_pSpecialActive(); }));
    // Read once the move is active, so that the loss measured is that of the softened hit alone.
    // With a multiplier of 0.5, a hit of 40 would cost 20.
    const float health = _player->_pHealth();
    _player->TakeDamage(40, _player->_pPosition(), Vector3::Up(), -1, false, eDamageTypeProject::BLADE_MELEE);
    EXPECT_FLOAT_EQ(_player->_pHealth(), health - 40 * ControllerSpecialMove::_pDamageMultiplier());
    // The damage is exactly the health that is left, so the least softening would keep the player
    // alive.
    _player->TakeDamage(_player->_pHealth(), _player->_pPosition(), Vector3::Up(), -1, true,
                        eDamageTypeProject::FALLING);
    EXPECT_TRUE(_player->_pIsDead());
}

TEST_F(FightTest, TheBladesKillTheToughestEnemyInOnePassButSpareTheNextLane) {
    // The offset of an enemy and whether the blades should kill it. They reach 6.5 to either side,
    // and the enemy at 9 has to come through.
    const std::pair<Vector3, bool> cases[] = {{{4.9f, 0, 0}, true},   {{-4.9f, 0, -3}, true}, {{0, 0, 22}, true},
                                              {{2.5f, 0, 25}, true},  {{-4.9f, 0, 28}, true}, {{6.5f, 0, 31}, true},
                                              {{-6.5f, 0, 34}, true}, {{9, 0, 25}, false}};
    for (const auto& [offset, isKilled] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}", offset.x, offset.z));
        ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
        const auto enemy = Partner(offset);
        Press(Key::F);
        // Ends at the kill or once the enemy is more than 8 behind and so out of reach. The result
        // is not used, as the health below decides.
        WatchUntil([&] { return enemy->_pIsDead() || enemy->_pPosition().z < _player->_pPosition().z - 8; }, 3);
        // There is no middle result: a hit has to take all the health, and a miss none of it.
        EXPECT_EQ(enemy->_pHealth(), isKilled ? 0 : enemy->_pHealthMax());
        Watch(0.4f);
        // A killed bike may have gone back to its pool by then, and must not be returned twice.
        if (enemy->_pIsInUse()) enemy->ReturnActor();
        ASSERT_TRUE(StepUntil([] { return !ControllerSpecialMove::_pSpecialActive(); }, 30));
        StepSeconds(4);
    }
}

TEST_F(FightTest, TheSpecialMoveThrowsEveryKindOfTrafficWhereThePlayerSeesItFly) {
    for (const char* kind : {"TrafficCar", "TrafficBus", "TrafficTuctuc", "TrafficTruck", "TrafficVan"}) {
        SCOPED_TRACE(kind);
        ControllerSpecialMove::_pBarValueChange(ControllerSpecialMove::_pBarValueMax());
        const float health = _player->_pHealth();
        const auto vehicle = Place(kind, {0.5f, 0, 70}).As<ActorLogicVehicle>();
        Press(Key::F);
        // The mass dropping below 1 is the sign that the special move has thrown the vehicle.
        ASSERT_TRUE(StepUntil([&] { return vehicle->_pRigidbody()->Mass() < 1; }, 3));
        Watch(0.4f);
        // Measured from the player: well above, still ahead and not far to the side, which keeps
        // the flying vehicle in view.
        const Vector3 offset = vehicle->_pPosition() - _player->_pPosition();
        EXPECT_GT(offset.y, 4);
        EXPECT_GT(offset.z, 0);
        EXPECT_LT(std::abs(offset.x), 25);
        EXPECT_GT(_player->_pSpeed(), _player->_pSpeedBase());
        // Running into traffic may cost a little health during the move, but less than 10.
        EXPECT_LT(health - _player->_pHealth(), 10);
        Watch(0.4f);
        ASSERT_TRUE(StepUntil([] { return !ControllerSpecialMove::_pSpecialActive(); }, 30));
        StepSeconds(4);
    }
}
