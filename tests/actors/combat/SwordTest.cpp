/*
 * Puts the player beside other bikes and checks what a sword tap, a card or a death does to the
 * two of them. A typical test places a bike with Partner, sends a Tap, lets time run with Watch,
 * Step or FinishMove, and then compares health, effect pools, sounds or the special bar. Cards act
 * through the object that Cards() gives, so its fields are set before the blow they should change.
 * Enemies and effects come from pools, which is why a loop that places bikes hands each one back
 * before the next. The last tests turn to the enemy's own attack and to taunts.
 */
#include "actors/combat/FightTest.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/status/DamageOverTime.h"
#include "actors/weapons/Weapon.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "progression/cards/ModuleData.h"
#include "ride/cameras/ControllerCamera.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using namespace GameDefines;

namespace {

// Counts the health missing from the maximum, so an unhurt bike gives 0 and health that was set
// directly counts as a wound too.
float Wound(Ref<ActorLogicBike> bike) { return bike->_pHealthMax() - bike->_pHealth(); }

}  // namespace

TEST_F(FightTest, ATapCutsTheBikeAlongsideOnceAndIsSeenHeardAndFelt) {
    // Multiplying by side mirrors the whole case: a bike on the left pushed from -4.9 to -6.1
    // gives (-1.2) * -1 = 1.2, and the same limits serve both passes.
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const auto enemy = Partner({4.9f * side, 0, 0});
        const float startX = enemy->_pPosition().x;
        Tap();
        // Stops at the first frame with a wound, because the pool counts below must be read while
        // the effects are still out.
        ASSERT_TRUE(WatchUntil([&] { return Wound(enemy) > 0; }, 0.25f));
        EXPECT_EQ(InUse(side > 0 ? ePooledObjects::PFX_SWIPE_STANDARD : ePooledObjects::PFX_SWIPE_STANDARD_LEFT), 1);
        EXPECT_EQ(InUse(ePooledObjects::PFX_IMPACT_STANDARD), 1);
        EXPECT_TRUE(IsHeard("Game_SwordSwipe"));
        EXPECT_TRUE(IsHeard("Game_WeaponImpact"));
        // The shake is applied to the parent of the camera controller's object, so it shows as a
        // local offset there.
        const Ref<SceneObject> shaken = ControllerCamera::_pInstance()->Owner()->Parent();
        EXPECT_TRUE(WatchUntil([&] { return shaken->LocalPosition().Length() > 0.05f; }, 0.2f));

        FinishMove();
        // The wound must still equal a single blow once the move is over; a swing that hit in two
        // frames would give double.
        EXPECT_EQ(Wound(enemy), _player->GetWeaponOfType(eWeaponType::KATANA)->_pDamage());
        EXPECT_GT((enemy->_pPosition().x - startX) * side, 1);
        EXPECT_FALSE(_player->IsWeaponDrawn(eWeaponType::KATANA));
        // The impact effect has to be back in its pool before the second pass, which again expects
        // a count of exactly 1.
        EXPECT_TRUE(StepUntil([] { return InUse(ePooledObjects::PFX_IMPACT_STANDARD) == 0; }, 3));
        enemy->ReturnActor();
    }
}

TEST_F(FightTest, TheSwordReachesEveryFightingDistanceAndNoFurther) {
    // Offsets are sideways in x and along the road in z. The pairs bracket the reach: 6.5 to the
    // side is hit and 9 is not, and at 4.9 to the side a bike 5 ahead is hit while one 12 ahead is
    // not.
    const std::pair<Vector3, bool> cases[] = {{{2.4f, 0, 0}, true},   {{-6.5f, 0, 0}, true}, {{4.9f, 0, 5}, true},
                                              {{-4.9f, 0, -4}, true}, {{9, 0, 0}, false},    {{4.9f, 0, 12}, false}};
    for (const auto& [offset, isHit] : cases) {
        const auto enemy = Partner(offset);
        Tap();
        FinishMove();
        EXPECT_EQ(Wound(enemy), isHit ? 40 : 0) << offset.x << ", " << offset.z;
        enemy->ReturnActor();
        StepSeconds(0.5f);
    }
}

TEST_F(FightTest, OneTapCutsTheBikesOnBothSides) {
    const auto left = Partner({-4.5f, 0, 0});
    const auto right = Partner({4.5f, 0, 0});
    Tap();
    FinishMove();
    // Both wounds are the full 40, so a blow is not shared out between the bikes it meets.
    EXPECT_EQ(Wound(left), 40);
    EXPECT_EQ(Wound(right), 40);
}

TEST_F(FightTest, TapsDuringASwingQueueOneMore) {
    int swings = 0;
    MoveAttack::_OnSwipeStarted().Add([&] { ++swings; });
    // The first tap starts a swing and the other three fall into it, yet only one of them is kept:
    // four taps give two swings, not four.
    for (int i = 0; i < 4; ++i) Tap();
    StepSeconds(3);
    EXPECT_EQ(swings, 2);
}

TEST_F(FightTest, AKillThrowsTheEnemyAndPaysStudsInItsThirdLifeAsInItsFirst) {
    for (int life = 0, id = -1; life < 3; ++life) {
        SCOPED_TRACE(life);
        auto enemy = Partner({4.9f, 0, 0}, "EnemySmall");
        // In the first life id is -1, so the loop is skipped and whichever enemy comes is taken.
        // Later lives draw from the pool until that same actor returns, since the checks below
        // look for traces of its earlier life.
        while (id >= 0 && enemy->_pIdActor() != id) {  // the rest of the pool is set aside
            enemy->Owner()->SetActive(false);
            enemy = Partner({4.9f, 0, 0}, "EnemySmall");
        }
        id = enemy->_pIdActor();
        const auto visual = enemy->_pActorVis();
        // These checks come before the blow: a wound, a poison flag, a third weapon or a second
        // rider here could only be left from the life before.
        EXPECT_EQ(Wound(enemy), 0);
        EXPECT_EQ(enemy->_pWeaponsMelee().size(), 2u);
        EXPECT_FALSE(enemy->_pActorData()->CheckFlag(eBikeFlags::POISONED));
        EXPECT_EQ(enemy->Owner()->GetComponentsInChildren<ManagerPawnlet>().size(), 1u);

        const int studs = StudsManager::_pInstance()->_pStuds();
        // That is 100 ticks of 1 damage, 0.1 seconds apart. The poison would run for about ten
        // seconds, far beyond the death, so it is still active when the enemy goes back to the
        // pool.
        Cards()._katanaDotsOnHit = {std::make_shared<DamageOverTime>(100, 0.1f, 1, eDamageTypeProject::POISON_MELEE)};
        Tap();
        ASSERT_TRUE(WatchUntil([&] { return enemy->_pIsDead(); }, 0.5f));
        EXPECT_TRUE(WatchUntil([&] { return visual->_pPawnletLookAt()->Position().y > 5; }, 1));
        EXPECT_TRUE(WatchUntil([&] { return enemy->Owner()->FindChild("Explosion")->IsActive(); }));
        EXPECT_TRUE(IsHeard("Game_EnemyBikeExplode"));
        EXPECT_TRUE(WatchUntil([&] { return StudsManager::_pInstance()->_pStuds() >= studs + 3; }));

        enemy->ReturnActor();
        // Going back must strip the weapons and the animator at once, with no frame in between;
        // otherwise the next life would add its two swords to the old ones.
        EXPECT_TRUE(enemy->_pWeaponsMelee().empty());
        EXPECT_FALSE(enemy->_pMoveSysBike()->_pHasAnimatorValid());
        StepSeconds(1);
    }
}

TEST_F(FightTest, PoisonColdAndFireTickAndShow) {
    const std::pair<int, ePooledObjects> cases[] = {
        {eDamageTypeProject::POISON_MELEE, ePooledObjects::PFX_PAWNLETSTATE_POISONED},
        {eDamageTypeProject::COLD_MELEE, ePooledObjects::PFX_PAWNLETSTATE_FROZEN},
        {eDamageTypeProject::FIRE_MELEE, ePooledObjects::PFX_PAWNLETSTATE_BURNED}};
    for (const auto& [damageType, effect] : cases) {
        SCOPED_TRACE(damageType);
        // Three ticks of 5 damage, 0.4 seconds apart. After 0.8 seconds, part of which the swing
        // takes up, one tick has fallen: 40 + 5 = 45. After 1.5 seconds more all three have: 40 +
        // 15 = 55.
        Cards()._katanaDotsOnHit = {std::make_shared<DamageOverTime>(3, 0.4f, 5, damageType)};
        const auto enemy = Partner({-4.9f, 0, 0});
        Tap();
        Watch(0.8f);
        EXPECT_EQ(Wound(enemy), 45);
        EXPECT_EQ(InUse(effect), 1);
        StepSeconds(1.5f);
        EXPECT_EQ(Wound(enemy), 55);
        enemy->ReturnActor();
        // No step comes before this check, so ReturnActor itself has to give the effect back.
        EXPECT_EQ(InUse(effect), 0);
    }
}

TEST_F(FightTest, CardsChangeTheBlowAndItsLook) {
    Cards()._katanaBonusDamage = 7;
    Cards()._katanaLifeSteal = 3;
    Cards()._katanaStunTime = 1;
    Cards()._impactEffectTypeMelee = {Module::EEffectType::FIRE, Module::EEffectType::ICE};
    Cards()._swipeEffectType = {Module::EEffectType::SHOCK};
    Cards()._weaponEffectMelee = {Module::EEffectWeapon::ELECTRIC};
    // Starting at 50 leaves room for the three stolen points to show, giving 53; the wound is
    // likewise 40 + 7 = 47.
    _player->_pHealth(50);
    const auto enemy = Partner({4.9f, 0, 0});
    Tap();
    Watch(0.3f);
    EXPECT_EQ(Wound(enemy), 47);
    EXPECT_EQ(_player->_pHealth(), 53);
    for (const auto pool : {ePooledObjects::PFX_IMPACT_FIRE, ePooledObjects::PFX_IMPACT_ICE,
                            ePooledObjects::PFX_SWIPE_SHOCK, ePooledObjects::PFX_PAWNLETSTATE_STUNNED}) {
        EXPECT_EQ(InUse(pool), 1) << EnumName(pool);
    }
    // The card effects replace the standard impact, while two of them can show side by side.
    EXPECT_EQ(InUse(ePooledObjects::PFX_IMPACT_STANDARD), 0);
    EXPECT_TRUE(_player->GetWeaponOfType(eWeaponType::KATANA, 1)->Owner()->FindChild("Electric")->IsActive());
}

TEST_F(FightTest, TheCardsOfEachWeaponChangeItsOwnKnockBackAndCoolDownOnly) {
    const Ref<Weapon> sword = _player->GetWeaponOfType(eWeaponType::KATANA);
    const Ref<Weapon> star = _player->GetWeaponOfType(eWeaponType::STAR);
    const Ref<Weapon> enemySword = Partner({9, 0, 0})->GetWeaponOfType(eWeaponType::KATANA);
    struct Case {
        const char* name;
        // Pointers to members let one loop pair any card field with the getter it should change.
        float ModuleData::*card;
        float (Weapon::*value)() const;
        Ref<Weapon> changed;
    };
    const Case cases[] = {{"sword knock-back", &ModuleData::_katanaImpulseBonus, &Weapon::_pImpulse, sword},
                          {"star knock-back", &ModuleData::_shurikenImpuleBonus, &Weapon::_pImpulse, star},
                          {"sword cool-down", &ModuleData::_katanaCoolDownReduction, &Weapon::_pTimeCoolDown, sword},
                          {"star cool-down", &ModuleData::_shurikenCoolDownReduction, &Weapon::_pTimeCoolDown, star}};
    // The enemy's sword is in the list to show that the player's cards leave another rider's
    // weapon alone.
    const Ref<Weapon> weapons[] = {sword, star, enemySword};
    for (const auto& [name, card, value, changed] : cases) {
        SCOPED_TRACE(name);
        float before[3];
        for (int i = 0; i < 3; ++i) before[i] = ((*weapons[i]).*value)();
        Cards().*card = -0.25f;
        for (int i = 0; i < 3; ++i) {
            // Only the difference is compared, as the weapons may start from different values. The
            // card is added, not multiplied: a value of 4 would have to read 3.75.
            EXPECT_FLOAT_EQ(((*weapons[i]).*value)() - before[i], weapons[i] == changed ? -0.25f : 0)
                << weapons[i]->Owner()->Name();
        }
        Cards().*card = 0;
    }
}

TEST_F(FightTest, ABlowFromABikeFillsTheBarAndFlashesOnlyWithACardForIt) {
    const auto enemy = Partner({4.9f, 0, 0});
    for (const float energy : {0.0f, 6.0f}) {
        SCOPED_TRACE(energy);
        Cards()._energyOnBeingHit = energy;
        const float bar = ControllerSpecialMove::_pBarValue();
        _player->TakeDamage(5, _player->_pPosition(), Vector3::Up(), enemy->_pIdActor(), false,
                            eDamageTypeCore::DEFAULT);
        // The bar is read again without a step in between, so its own slow filling cannot disturb
        // the exact comparison.
        EXPECT_FLOAT_EQ(ControllerSpecialMove::_pBarValue() - bar, energy);
        // The comparison turns the bool into 0 or 1, so a card means exactly one flash and no card
        // means none.
        EXPECT_EQ(InUse(ePooledObjects::PFX_PICKUP_ENERGY), energy > 0);
        EXPECT_TRUE(StepUntil([] { return InUse(ePooledObjects::PFX_PICKUP_ENERGY) == 0; }, 3));
    }
}

TEST_F(FightTest, ACutThatKillsPaysTheBarAndTheCardsStarHoweverCloseItCame) {
    const float damage = _player->GetWeaponOfType(eWeaponType::KATANA)->_pDamage();
    Cards()._shurikenOnKill = 1;
    // With a blow of 40 these are 40 and 39 health: one cut lands exactly on zero, the other goes
    // one past it.
    for (const float healthLeft : {damage, damage - 1}) {
        SCOPED_TRACE(healthLeft);
        // One star is taken away first, so that the award can show even if the rider started with
        // a full load.
        _player->DeltaAmmoForWeapon(eWeaponType::STAR, -1);
        const int stars = _player->GetAmmoForWeapon(eWeaponType::STAR);
        const auto enemy = Partner({4.9f, 0, 0});
        enemy->_pHealth(healthLeft);
        const float bar = ControllerSpecialMove::_pBarValue();
        Tap();
        FinishMove();
        EXPECT_TRUE(enemy->_pIsDead());
        // The bar also fills slowly by itself meanwhile.
        EXPECT_GE(ControllerSpecialMove::_pBarValue() - bar, enemy->_pActorData()->_pEnergyAwardOnDeath());
        EXPECT_EQ(_player->GetAmmoForWeapon(eWeaponType::STAR), stars + 1);
        enemy->ReturnActor();
    }
}

TEST_F(FightTest, ABikeClosingOnThePlayerFromTheSideIsPushedAway) {
    for (const float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side);
        const auto enemy = Partner({3 * side, 0, 0});
        // The player's velocity is added so that the bike keeps alongside and closes at 4 a
        // second. Left alone it would be 3 - 2.8 = 0.2 away after 0.7 seconds; it has to be beyond
        // 3.3 instead.
        enemy->_pRigidbody()->SetVelocity(_player->_pVelocity() + Vector3(-4 * side, 0, 0));
        StepSeconds(0.7f);
        EXPECT_GT((enemy->_pPosition().x - _player->_pPosition().x) * side, 3.3f);
        enemy->ReturnActor();
        StepSeconds(0.5f);
    }
}

TEST_F(FightTest, AnEnemyWarnsOnceAndThenCutsThePlayerOnce) {
    int warnings = 0;
    // The event hands over the diamond, and only an active one counts, as the bool adds 1 or 0.
    ActorVisualBike::_OnWarningShown().Add([&](Ref<SceneObject> diamond) { warnings += diamond->IsActive(); });
    const auto enemy = Opponent({8, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return warnings > 0; }, 15));
    Watch(0.8f);
    // The warning must give the player at least 0.8 seconds. The blow then falls within the next
    // second, and the wound equals one cut.
    EXPECT_EQ(Wound(_player), 0);
    Watch(1);
    EXPECT_EQ(Wound(_player), enemy->GetWeaponOfType(eWeaponType::KATANA)->_pDamage());
    EXPECT_EQ(warnings, 1);
}

TEST_F(FightTest, ARiderWhoHasDiedTauntsNoMore) {
    const auto enemy = Partner({4.9f, 0, 0}, "EnemySmall");
    const MovementSystemBike& moves = *_player->_pMoveSysBike();
    // The player dies first, so the enemy's death finds a dead rider. With a living one the same
    // death starts a taunt within 0.2 seconds, as the next test relies on.
    _player->OnDeath(true, eDamageTypeCore::DEFAULT, -1);
    enemy->OnDeath(true, eDamageTypeCore::DEFAULT, -1);
    for (int frame = 0; frame < 30; ++frame, Step()) {
        ASSERT_FALSE(moves._pIsDoingATaunt()) << frame;
    }
}

TEST_F(FightTest, AnAttackCutsATauntShort) {
    const auto enemy = Partner({4.9f, 0, 0}, "EnemySmall");
    const MovementSystemBike& moves = *_player->_pMoveSysBike();
    enemy->OnDeath(true, eDamageTypeCore::DEFAULT, -1);
    ASSERT_TRUE(StepUntil([&] { return moves._pIsDoingATaunt(); }, 0.2f));
    Watch(0.5f);
    Tap();
    EXPECT_TRUE(moves.IsPlayingMove(MoveSwipeWithBuildUp::MOVE_STATIC_HASH));
    // The animator's flag must drop together with the move, or the figure would go on being told
    // to taunt.
    EXPECT_FALSE(moves._pAnimatorOwner()->GetBool("Taunt"));
}
