#include "playtest/Referee.h"

#include <map>

#include "actors/bike/ActorLogicBike.h"
#include "actors/framework/ActorDataBase.h"
#include "actors/weapons/HitBox.h"
#include "actors/weapons/Weapon.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"

using namespace engine;
using GameDefines::ePickUpType;

namespace {

// Sword blows that may hurt nobody in a row, as when they land on an enemy still off the screen.
constexpr int MaxHarmlessBlows = 5;
// The others have no such excuse, but a second chance costs nothing.
constexpr int MaxFailures = 2;

/// What the last frame left.
struct Watch {
    int playerId = -1;
    float playerHealth = 0;
    int stars = 0;
    std::map<int, float> enemyHealth;

    // During this frame.
    int swordHits = 0;
    float hurt = 0;
    bool hasPickedUpStars = false;

    int harmlessBlows = 0;
    int heallessPickups = 0;
    int freeStars = 0;
    // Thrown after the frame: the game would catch it in its own callbacks.
    std::string failure;
};

/// Kept across launches, which reset the game's own globals.
Refereed& Counts() {
    static Refereed counts;
    return counts;
}

Ref<ActorLogicBike> Player(const Watch& watch) {
    const auto player = GameController::FindPlayer();
    return player && player->_pIdActor() == watch.playerId ? player : nullptr;
}

void Fail(Watch& watch, int& failures, int limit, const std::string& what) {
    if (++failures >= limit && watch.failure.empty())
        watch.failure = fmt::format("{}, {} times in a row", what, failures);
}

bool HasHurtAnEnemy(const Watch& watch) {
    for (const auto& [id, health] : watch.enemyHealth) {
        const auto found = ActorDataBase::_pActorDict().find(id);
        if (found == ActorDataBase::_pActorDict().end()) return true;
        const auto actor = found->second;
        if (!actor || !actor->_pIsAlive() || actor->_pHealth() < health) return true;
    }
    return false;
}

void EndFrame(Watch& watch) {
    if (!watch.failure.empty()) throw Stuck(watch.failure);
    if (watch.swordHits > 0) {
        Counts().swordHits += 1;
        if (HasHurtAnEnemy(watch)) {
            ++Counts().harmfulBlows;
            watch.harmlessBlows = 0;
        } else {
            Fail(watch, watch.harmlessBlows, MaxHarmlessBlows, "the player's sword landed and hurt nobody");
        }
    }
    watch.swordHits = 0;
    watch.hurt = 0;
    watch.hasPickedUpStars = false;

    const auto player = GameController::FindPlayer();
    watch.playerId = player && player->_pIsAlive() ? player->_pIdActor() : -1;
    watch.playerHealth = player ? player->_pHealth() : 0;
    watch.stars = player ? player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR) : 0;
    watch.enemyHealth.clear();
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        if (actor.As<ActorLogicBike>() && actor->_pIsAlive() && !actor->_pIsPlayer() && actor->_pHealthMax() > 0) {
            watch.enemyHealth[id] = actor->_pHealth();
        }
    }
}

void OnPickup(Watch& watch, ePickUpType type) {
    const auto player = Player(watch);
    if (!player) return;
    if (type == ePickUpType::AMMO) watch.hasPickedUpStars = true;
    if (type != ePickUpType::HEALTH || watch.playerHealth >= player->_pHealthMax()) return;
    ++Counts().healthPickups;
    if (player->_pHealth() > watch.playerHealth - watch.hurt) {
        watch.heallessPickups = 0;
    } else {
        Fail(watch, watch.heallessPickups, MaxFailures, "the player picked up health while hurt, and was not healed");
    }
}

void OnThrow(Watch& watch) {
    const auto player = Player(watch);
    if (!player || watch.hasPickedUpStars) return;
    ++Counts().starsThrown;
    if (player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR) < watch.stars) {
        watch.freeStars = 0;
    } else {
        Fail(watch, watch.freeStars, MaxFailures, "the player threw a star and kept as many");
    }
    watch.stars = player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR);
}

}  // namespace

void Referee(Driver& driver) {
    const auto watch = std::make_shared<Watch>();
    HitBox::_pOnSwordHit().Add([watch] { ++watch->swordHits; });
    ActorLogicBase::_OnTakeDamageAnyActor().Add([watch](int id, float amount, eAllegiance) {
        if (id == watch->playerId) watch->hurt += amount;
    });
    ActorLogicBike::_pOnPickupCollected().Add([watch](ePickUpType type) { OnPickup(*watch, type); });
    ActorLogicBike::_pOnProjectileFired().Add([watch] { OnThrow(*watch); });
    driver.Watch([watch] { EndFrame(*watch); });
}

const Refereed& RefereedSoFar() { return Counts(); }
