#include "playtest/Referee.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <set>
#include <vector>

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/framework/ActorDataBase.h"
#include "actors/moves/MovementSystemBike.h"
#include "actors/traffic/ActorLogicNpc.h"
#include "actors/weapons/HitBox.h"
#include "actors/weapons/Weapon.h"
#include "engine/scene/Time.h"
#include "playtest/Driver.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using GameDefines::ePickUpType;

namespace {

// Sword blows that may hurt nobody in a row, as when they land on an enemy still off the screen.
constexpr int MaxHarmlessBlows = 5;
// The others have no such excuse, but a second chance costs nothing.
constexpr int MaxFailures = 2;
// Swings at an enemy right alongside that may miss in a row: nine in ten land.
constexpr int MaxMissedSwings = 5;
constexpr int MaxStillTraffic = 3;
// Special attacks that swept an enemy into their reach and may hurt nobody in a row, as when one begins in the middle
// of a stroke to one side and the enemy has gone by before the blades may strike.
constexpr int MaxHarmlessSpecials = 3;
// The blades' reach, from the player: the player's bike's widest blade is a box 12 wide and 9.5 long whose middle is
// 0.75 ahead. An enemy whose middle is inside it has its hit box in there too, however the two bikes are turned. The
// rush hurries the player on and holds the enemies back, so only those ahead are ever swept in, and never one that it
// merely passed at some distance across.
constexpr float SpecialReachAcross = 6, SpecialReachBehind = -4, SpecialReachAhead = 5.5f;
// A special attack called off sooner, as random presses do, may end before its blades strike.
constexpr float SpecialSeconds = 3;
// Where an enemy is alongside, from the player: across either way, and along, ahead being positive.
constexpr float AlongsideNearest = 1, AlongsideFarthest = 4.5f;
constexpr float AlongsideBehind = -0.5f, AlongsideAhead = 2.5f;
// Traffic that is given a speed shows that it drives within this much game time, at half its speed or more.
constexpr float SecondsToDrive = 2, ShareOfSpeed = 0.5f;
// Damage is reckoned in floats.
constexpr float DamageTolerance = 0.01f;

/// What the last frame left.
struct Watch {
    int playerId = -1;
    float playerHealth = 0;
    int stars = 0;
    float energy = 0;
    int wallet = 0;
    std::vector<std::pair<int, float>> enemyHealth;  // by id

    // During this frame.
    int swordHits = 0;
    float hurt = 0;
    bool hasPickedUpStars = false;
    std::vector<float> damageToOthers;
    bool hasPlayerKilled = false;

    // The special attack under way.
    bool hasSpecialReachedAnEnemy = false;
    float specialSince = 0;  // scaled seconds
    int specialHarm = -1;    // wounds and kills; below 0 while none is under way

    // The sword stroke under way.
    bool isSwinging = false;
    bool isEnemyAlongside = false;
    bool hasSwingLanded = false;

    // Of each vehicle of traffic on the road that has yet to show that it drives: since when, scaled; below 0 once
    // judged. By id, and the next frame's is filled in the other.
    std::vector<std::pair<int, float>> trafficSince, nextTrafficSince;

    // Failures in a row, of each kind.
    int harmlessBlows = 0;
    int wrongBlows = 0;
    int missedSwings = 0;
    int harmlessSpecials = 0;
    std::map<ePickUpType, int> emptyPickups;
    int freeStars = 0;
    int stillTraffic = 0;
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

/// An enemy that can be hurt, at an offset from the player that meets the condition.
bool IsEnemyWhere(const ActorLogicBike& player, const std::function<bool(Vector3)>& isAt) {
    for (const auto other : ActorDataBike::_pListActorLogicBikes()) {
        if (!other->_pIsAlive() || other->_pIsPlayer() || other->_pHealthMax() <= 0) continue;
        if (isAt(other->_pPosition() - player._pPosition())) return true;
    }
    return false;
}

bool IsEnemyAlongside(const ActorLogicBike& player) {
    return IsEnemyWhere(player, [](Vector3 offset) {
        const float across = std::abs(offset.x);
        return across >= AlongsideNearest && across < AlongsideFarthest && offset.z >= AlongsideBehind &&
               offset.z < AlongsideAhead;
    });
}

bool IsEnemyInReachOfTheBlades(const ActorLogicBike& player) {
    return IsEnemyWhere(player, [](Vector3 offset) {
        return std::abs(offset.x) < SpecialReachAcross && offset.z > SpecialReachBehind && offset.z < SpecialReachAhead;
    });
}

/// A special attack whose blades swept over an enemy hurts someone now and then.
void OnSpecial(Watch& watch, bool isStarted) {
    if (isStarted) {
        watch.hasSpecialReachedAnEnemy = false;
        watch.specialHarm = 0;
        watch.specialSince = Time::Now();
        return;
    }
    const int harm = std::exchange(watch.specialHarm, -1);
    if (harm < 0 || !watch.hasSpecialReachedAnEnemy || Time::Now() - watch.specialSince < SpecialSeconds) return;
    ++Counts().specialsNearEnemies;
    if (harm > 0) {
        watch.harmlessSpecials = 0;
    } else {
        Fail(watch, watch.harmlessSpecials, MaxHarmlessSpecials,
             "the special attack swept its blades over an enemy and hurt nobody");
    }
}

void WatchSpecial(Watch& watch) {
    const auto player = Player(watch);
    if (watch.specialHarm >= 0 && player && IsEnemyInReachOfTheBlades(*player)) watch.hasSpecialReachedAnEnemy = true;
}

/// A stroke of the sword, not the special attack, that begins with an enemy alongside must land now and then.
void WatchSwing(Watch& watch) {
    const auto player = Player(watch);
    const MovementSystemBike* moves = player ? player->_pMoveSysBike() : nullptr;
    const bool isSwinging = moves && moves->_pIsAttacking() && !ControllerSpecialMove::_pSpecialActive();
    if (isSwinging && !watch.isSwinging) {
        watch.isEnemyAlongside = IsEnemyAlongside(*player);
        watch.hasSwingLanded = false;
    }
    watch.hasSwingLanded = watch.hasSwingLanded || watch.swordHits > 0;
    if (!isSwinging && watch.isSwinging && watch.isEnemyAlongside) {
        ++Counts().swingsAlongside;
        if (watch.hasSwingLanded) {
            watch.missedSwings = 0;
        } else {
            Fail(watch, watch.missedSwings, MaxMissedSwings,
                 "the player's sword swung at an enemy alongside and missed");
        }
    }
    watch.isSwinging = isSwinging;
}

/// What a blow of the player's sword takes, by the weapons in hand and the cards equipped.
std::set<float> BlowsOfTheSword(const ActorLogicBike& player) {
    const ModuleData* cards = CardBonuses();
    std::set<float> blows;
    for (const auto weapon : player._pWeaponsMelee()) {
        if (weapon) blows.insert(weapon->_pDamage() + (cards ? cards->_katanaBonusDamage : 0));
    }
    return blows;
}

/// One of the frame's wounds is the blow's; a blow that kills shows no wound to hold it to.
void JudgeBlow(Watch& watch) {
    const auto player = Player(watch);
    if (!player || watch.hasPlayerKilled) return;
    const std::set<float> blows = BlowsOfTheSword(*player);
    const bool isRight = std::ranges::any_of(watch.damageToOthers, [&](float damage) {
        return std::ranges::any_of(blows, [&](float blow) { return std::abs(damage - blow) < DamageTolerance; });
    });
    if (isRight) {
        watch.wrongBlows = 0;
    } else {
        Fail(watch, watch.wrongBlows, MaxFailures,
             fmt::format("the player's sword took {} from an enemy, where the sword and its cards give {}",
                         fmt::join(watch.damageToOthers, ", "), fmt::join(blows, " or ")));
    }
}

/// Traffic drives at its speed, or near it, unless it has been knocked about.
void WatchTraffic(Watch& watch) {
    std::vector<std::pair<int, float>>& waiting = watch.nextTrafficSince;
    waiting.clear();
    // Ids come in order from the dictionary, so each list stays sorted.
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        const auto npc = actor.As<ActorLogicNpc>();
        if (!npc || !npc->_pIsAlive() || npc->_pSpeedBase() <= 0) continue;
        const auto found = std::ranges::lower_bound(watch.trafficSince, id, {}, &std::pair<int, float>::first);
        const bool isSeen = found != watch.trafficSince.end() && found->first == id;
        const float since = isSeen ? found->second : Time::Now();
        if (since < 0) {
            waiting.emplace_back(id, since);
        } else if (npc->_pVelocity().z > ShareOfSpeed * npc->_pSpeedBase()) {
            ++Counts().trafficDriving;
            watch.stillTraffic = 0;
            waiting.emplace_back(id, -1);
        } else if (Time::Now() - since > SecondsToDrive) {
            Fail(watch, watch.stillTraffic, MaxStillTraffic,
                 fmt::format("{}, which should drive at {}, stood still", npc->Owner()->Name(), npc->_pSpeedBase()));
            waiting.emplace_back(id, -1);
        } else {
            waiting.emplace_back(id, since);
        }
    }
    std::swap(watch.trafficSince, waiting);
}

void EndFrame(Watch& watch) {
    if (!watch.failure.empty()) throw Stuck(watch.failure);
    WatchTraffic(watch);
    WatchSwing(watch);
    WatchSpecial(watch);
    if (watch.swordHits > 0) {
        Counts().swordHits += 1;
        if (HasHurtAnEnemy(watch)) {
            ++Counts().harmfulBlows;
            watch.harmlessBlows = 0;
            JudgeBlow(watch);
        } else {
            Fail(watch, watch.harmlessBlows, MaxHarmlessBlows, "the player's sword landed and hurt nobody");
        }
    }
    watch.swordHits = 0;
    watch.hurt = 0;
    watch.hasPickedUpStars = false;
    watch.damageToOthers.clear();
    watch.hasPlayerKilled = false;

    const auto player = GameController::FindPlayer();
    watch.playerId = player && player->_pIsAlive() ? player->_pIdActor() : -1;
    watch.playerHealth = player ? player->_pHealth() : 0;
    watch.stars = player ? player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR) : 0;
    watch.energy = ControllerSpecialMove::_pBarValue();
    watch.wallet = StudsManager::_pInstance() ? StudsManager::_pInstance()->_pStuds() : 0;
    watch.enemyHealth.clear();
    for (const auto& [id, actor] : ActorDataBase::_pActorDict()) {
        if (actor.As<ActorLogicBike>() && actor->_pIsAlive() && !actor->_pIsPlayer() && actor->_pHealthMax() > 0) {
            watch.enemyHealth.emplace_back(id, actor->_pHealth());
        }
    }
}

/// Each pickup gives what it holds, where there is room for it.
void OnPickup(Watch& watch, ePickUpType type) {
    const auto player = Player(watch);
    if (!player) return;
    const auto judge = [&](bool hasRoom, bool isGiven, const std::string& what) {
        if (!hasRoom) return;
        ++(type == ePickUpType::HEALTH ? Counts().healthPickups : Counts().otherPickups);
        if (isGiven) {
            watch.emptyPickups[type] = 0;
        } else {
            Fail(watch, watch.emptyPickups[type], MaxFailures,
                 fmt::format("the player picked up {} and got none", what));
        }
    };
    const int stars = player->GetAmmoForWeapon(GameDefines::eWeaponType::STAR);
    const auto wallet = StudsManager::_pInstance();
    switch (type) {
        case ePickUpType::HEALTH: {
            const bool isHurt = watch.playerHealth < player->_pHealthMax();
            judge(isHurt, player->_pHealth() > watch.playerHealth - watch.hurt, "health while hurt");
            break;
        }
        case ePickUpType::AMMO: {
            watch.hasPickedUpStars = true;
            const bool hasRoom = watch.stars < player->GetMaxAmmoForWeapon(GameDefines::eWeaponType::STAR);
            judge(hasRoom, stars > watch.stars, "stars with room in the pouch");
            break;
        }
        case ePickUpType::ENERGY:
            // The special attack drains the bar as it goes.
            judge(watch.energy < ControllerSpecialMove::_pBarValueMax() && !ControllerSpecialMove::_pSpecialActive(),
                  ControllerSpecialMove::_pBarValue() > watch.energy, "energy with room in the bar");
            break;
        case ePickUpType::STUDS: {
            const auto ride = GameController::_pInstance();
            // A wallet holds no more than the highest whole number that it is saved as.
            const bool hasRoom = watch.wallet < std::numeric_limits<int32_t>::max();
            judge(wallet && ride && ride->_pCanCollectStuds() && hasRoom, wallet && wallet->_pStuds() > watch.wallet,
                  "studs with room in the wallet");
            break;
        }
        default: break;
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
        if (id == watch->playerId) {
            watch->hurt += amount;
            return;
        }
        watch->damageToOthers.push_back(amount);
        if (watch->specialHarm >= 0) ++watch->specialHarm;
    });
    ActorLogicBase::_OnDeathAnyActor().Add([watch](Ref<ActorLogicBase>, int killer) {
        if (watch->playerId < 0 || killer != watch->playerId) return;
        watch->hasPlayerKilled = true;
        if (watch->specialHarm >= 0) ++watch->specialHarm;
    });
    ControllerSpecialMove::_OnSpecialMoveStart().Add([watch](bool isStarted) { OnSpecial(*watch, isStarted); });
    ActorLogicBike::_pOnPickupCollected().Add([watch](ePickUpType type) { OnPickup(*watch, type); });
    ActorLogicBike::_pOnProjectileFired().Add([watch] { OnThrow(*watch); });
    driver.Watch([watch] { EndFrame(*watch); });
}

const Refereed& RefereedSoFar() { return Counts(); }

std::string Refereed::Text() const {
    return fmt::format("{} sword hits, {} swings at an enemy alongside, {} special attacks over enemies, ", swordHits,
                       swingsAlongside, specialsNearEnemies) +
           fmt::format("{} health pickups while hurt, {} other pickups, {} stars thrown, {} vehicles of traffic",
                       healthPickups, otherPickups, starsThrown, trafficDriving);
}

bool Refereed::HasTestedEveryRule() const {
    return std::ranges::all_of(std::array{swordHits, swingsAlongside, specialsNearEnemies, healthPickups, otherPickups,
                                          starsThrown, trafficDriving},
                               [](int count) { return count > 0; });
}
