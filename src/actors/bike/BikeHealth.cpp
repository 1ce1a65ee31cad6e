// The health, damage and death of ActorLogicBike.
#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "actors/bike/CardBonuses.h"
#include "actors/input/InputBase.h"
#include "actors/physics/Blast.h"
#include "actors/rider/ManagerPawnlet.h"
#include "actors/status/DamageOverTime.h"
#include "actors/status/EffectsOverTimeController.h"
#include "actors/visuals/ActorVisualBike.h"
#include "actors/weapons/Weapon.h"
#include "core/defines/GlobalDefines.h"
#include "engine/scene/Time.h"
#include "flow/FlowController.h"
#include "presentation/sound/SoundFacade.h"
#include "progression/achievements/AchievementsFacade.h"
#include "ride/ControllerGameFeatures.h"
#include "ride/GameController.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/death/ControllerDeath.h"
#include "ride/studs/StudsReleaserComponent.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;
using namespace GameDefines;

namespace {

// Used by MakeUnstable for the sideways kick of a hit.
constexpr float UnstableImpulse = 10;
constexpr Vector3 FallenCentreOfMass{1, 1, 0};  // off to one side, so that the wreck topples

bool IsBlade(int damageType) {
    return damageType == eDamageTypeProject::BLADE_MELEE || damageType == eDamageTypeProject::BLADE_RANGED;
}

}  // namespace

// The Kid state swaps the base value, and the player's cards add to either. A base of 100 with a
// bonus of 20 gives 120 for the player and 100 for an enemy.
float ActorLogicBike::_pHealthMax() const {
    const auto data = _pActorData();
    if (!data) return 0;
    const auto flow = FlowController::_pInstance();
    const bool isKid = flow && flow->_pFlowState() == FlowController::EFlowState::Kid;
    const ModuleData* cards = _isPlayer ? CardBonuses() : nullptr;
    return (isKid ? data->_pHealthMaxKids() : data->_healthMaxBase) +
           (cards ? static_cast<float>(cards->_maxHealthBonus) : 0);
}

// Counts the base and the largest bonus that modules could give, not the cards in play, so it
// serves as a fixed scale for the current maximum.
float ActorLogicBike::_pHealthMaxPossible() const {
    const auto modules = ModuleManager::_pInstance();
    return _actorData->_healthMaxBase + (modules ? modules->ComputeMaximumPossibleExtraHealth() : 0);
}

void ActorLogicBike::_pHealth(float value) {
    const ModuleData* cards = _isPlayer ? CardBonuses() : nullptr;
    const float ceiling = _pHealthMax() + (cards ? static_cast<float>(cards->_tempMaxHPBonus) : 0);
    // Clamps to the range from 0 to the ceiling. With a maximum of 100 and a temporary bonus of
    // 20, a value of 130 becomes 120 and -5 becomes 0.
    _healthCurrent = std::min(std::max(value, 0.0f), ceiling);
}

void ActorLogicBike::UpdateRegeneration() {
    const ModuleData* cards = CardBonuses();
    if (!cards) return;
    // Health above the normal maximum drains away while regeneration goes on. With a drain of 5
    // and a gain of 2 per second, the surplus shrinks by 3 per second.
    if (_pHealth() > _pHealthMax()) Heal(-cards->_tempMaxHPDecayTime * Time::Delta());
    Heal(cards->_healthPerSecond * Time::Delta());

    // Studs are paid whole, so the fractions of many frames are saved up. At 1.02 one stud is paid
    // and 0.02 stays for the next.
    _bonusStuds += cards->_studsPerSecond * Time::Delta();
    if (_bonusStuds > 1) {
        PayStuds(1);
        _bonusStuds -= 1;
    }

    if (cards->_shurikenRegen > 0) AddShuriken(cards->_shurikenRegen * Time::Delta());
    // Checked even without star regeneration, because kills add fractions through AddShuriken as
    // well. A total of 2.5 gives one star now and another next frame.
    if (_additionalShurikenProportion >= 1) {
        _additionalShurikenProportion -= 1;
        DeltaAmmoForWeapon(eWeaponType::STAR, 1);
        ShowPickupEffect(ePickUpType::AMMO);
    }
}

void ActorLogicBike::ShowPickupEffect(ePickUpType type) const {
    if (const auto visual = _pActorVis()) visual->ApplyParticleEffectToActor(type);
}

void ActorLogicBike::ApplyEffect(std::unique_ptr<EffectOverTime> effect) {
    _effectsOverTimeController->ApplyEffect(std::move(effect));
}

// Filters the damage, records what a death would need, and then lets the base class apply it. The
// order matters: OnDeath reads the death data and the energy award, so they must be gathered
// before health is lost.
void ActorLogicBike::TakeDamage(float amount, Vector3 pos, Vector3 normal, int damagerActorId, bool quiet,
                                int damageType) {
    if (_isPlayer) {
        // God mode stops even the fall below the road, while the tutorial check below lets a fall
        // through.
        if (ControllerGameFeatures::_pGodModePlayer()) return;
        const bool isFall = damageType == eDamageTypeProject::FALLING;
        if (ControllerFtue::_pFtueActive() && !isFall) return;
        // The fall below the road is lethal whatever the armour.
        if (ControllerSpecialMove::_pSpecialActive() && !isFall) amount *= ControllerSpecialMove::_pDamageMultiplier();
    } else {
        if (ControllerGameFeatures::_pGodModeAi()) return;
        // Enemies out of view take no loud damage, but the hit still goes on with an amount of 0.
        // Quiet damage keeps its amount anywhere.
        if (!quiet && !_pIsInCameraViewPart()) amount = 0;
    }

    // Equality counts as lethal: 50 damage at 50 health leaves 0.
    if (!quiet && amount >= _pHealth()) GatherDeathData(damageType, damagerActorId);
    // The id -1 means that nobody in particular did the damage, so there is nothing to reward.
    if (_isPlayer && damagerActorId != -1) GiveRewardsForBeingHit(damagerActorId, damageType);
    ActorLogicVehicle::TakeDamage(amount, pos, normal, damagerActorId, quiet, damageType);
    if (quiet) return;

    MakeUnstable();
    if (const auto sound = SoundFacade::_pInstance(); sound && IsBlade(damageType)) {
        sound->PlayOneShotSFX(GlobalDefines::AUDIOGROUP_GAME_IMPACT_SWORD, pos);
    }
}

void ActorLogicBike::GiveRewardsForBeingHit(int damagerActorId, int damageType) {
    const ModuleData* cards = CardBonuses();
    if (!cards) return;
    // Generic, so it takes both reward lists whatever containers they are.
    const auto payEach = [this](const auto& rewards) {
        for (const StudsReward& reward : rewards) {
            PayStuds(reward);
            ShowPickupEffect(ePickUpType::STUDS);
        }
    };

    if (damageType == eDamageTypeProject::OBSTACLE) {
        payEach(cards->_studsOnObstacleHit);
        if (const auto achievements = AchievementsFacade::_pInstance()) {
            achievements->_data->RegisterPlayerHitObstacle();
        }
    }

    Ref<ActorLogicBike> attacker;
    // Rewards from here on need a bike as the attacker. Those for obstacles are paid above, since
    // an obstacle's id finds no bike.
    if (!ActorDataBike::FindActorLogicBike(damagerActorId, attacker)) return;
    payEach(cards->_studsOnBeingHit);
    ControllerSpecialMove::_pBarValueChange(cards->_energyOnBeingHit);
    if (cards->_energyOnBeingHit > 0) ShowPickupEffect(ePickUpType::ENERGY);
    // Turns the cards' effects back on the attacker, with this bike as their source.
    for (const auto& effect : cards->_dotToAttacker) effect->Inflict(_pIdActor(), attacker);
}

void ActorLogicBike::GatherDeathData(int damageType, int killerId) {
    _killerId = killerId;
    const ModuleData* cards = CardBonuses();
    Ref<ActorLogicBike> killer;
    if (_isPlayer) {
        // Made at the first lethal hit and reused for later ones.
        if (!_deathData) _deathData = std::make_unique<ControllerDeath>(this);
        _deathData->GatherDeathData(damageType, killerId);
    } else if (cards && !_pIsDead() && ActorDataBike::FindActorLogicBike(killerId, killer) && killer->_isPlayer) {
        killer->AddShuriken(cards->_shurikenOnKill);
        // Shows the effect at once, while the star itself is added by the killer's next
        // UpdateRegeneration.
        if (killer->_additionalShurikenProportion >= 1) killer->ShowPickupEffect(ePickUpType::AMMO);
    }
    if (IsBlade(damageType) || damageType == eDamageTypeProject::SPECIAL_BLADE) {
        // Deaths by other means leave the 0 that InitialiseActor set.
        _energyToAwardOnDeath = _pActorData()->_pEnergyAwardOnDeath();
    }
}

void ActorLogicBike::OnDeath(bool quiet, int damageType, int killerId) {
    // A second call in the same life must not raise the events, release studs or throw the body
    // again.
    if (_pIsDead()) return;
    ActorLogicVehicle::OnDeath(quiet, damageType, killerId);
    // Frees the roll that InitialiseActor locks, or the bike could not topple.
    if (_rigidBody) _rigidBody->SetConstraints(BodyConstraints::None);
    SheathAllWeapons();

    if (_isPlayer) {
        OnPlayerDeath(quiet);
    } else {
        _pOnAiDied()(damageType);
        _studsReleaser->Release();
    }
    _timerSparkLeft = _timerSparkRight = 0;
    _timerDeath = DURATION_DEATH;
    // A quiet death skips the fall and with it the energy award.
    if (!quiet) Fall();
}

// A loud death with valid data starts the death sequence and tells the ride what to follow. The
// end delay starts in both cases.
void ActorLogicBike::OnPlayerDeath(bool quiet) {
    ControllerSpecialMove::AbortSpecialMove();
    const auto ride = GameController::_pInstance();
    if (!quiet && _deathData && _deathData->_pHasValidData()) {
        _deathData->KickOff();
        Ref<SceneObject> helmet;
        if (!_deathData->_pInError()) {
            _pOnPlayerDied()(_deathData.get());
            const auto rider = _pActorVis() ? _pActorVis()->_pPawnletManager() : nullptr;
            if (rider) helmet = rider->_markerHelmet;
        }
        // Hands over the rider's helmet if one was found, otherwise the bike itself.
        if (ride) helmet ? ride->OnPlayerDied(helmet, true) : ride->OnPlayerDied(Ref<ActorLogicBike>(this), true);
    }
    if (ride) ride->StartEndDelay(false);
}

void ActorLogicBike::Fall() {
    if (_rigidBody) _rigidBody->SetCenterOfMass(FallenCentreOfMass);
    _userInput->enabled = false;
    _doCorrectSteering = false;
    _pFrictionMode(eFrictionMode::FALLEN);
    MakeFlip();
    // Paid last, once AbortSpecialMove has run for a dead player.
    ControllerSpecialMove::_pBarValueChange(_energyToAwardOnDeath);
}

void ActorLogicBike::MakeFlip() {
    // Set before the test for a body, because the angle limit would fight the somersault.
    _doLimitAngles = false;
    if (!_rigidBody) return;
    ThrowBody(*_rigidBody, IMPULSE_ONDEATH_UP, IMPULSE_ONDEATH_FORWARD, TORQUE_ONDEATH);
    // Without angular drag the spin is not damped in the air.
    _rigidBody->SetAngularDrag(0);
}

void ActorLogicBike::MakeUnstable() {
    if (!_rigidBody) return;
    // Pushes towards world right at a point one unit behind the bike's origin. The push misses the
    // centre, so it swings the tail as well as shifting the bike.
    _rigidBody->AddForceAtPosition(Vector3::Right() * UnstableImpulse, Owner()->TransformPoint(Vector3::Back()),
                                   ForceMode::Impulse);
}

void ActorLogicBike::ApplyKnockbackFromDamage(Vector3 direction, float impulse) {
    // A wreck gets a tenth, so an impulse of 20 becomes 2 and further hits do not hurl it about.
    AddKnockback(direction, _pIsDead() ? impulse * MODIFIER_IMPULSE_POST_DEATH : impulse);
}

void ActorLogicBike::ApplyKnockbackFromCollidionWithPlayer(Vector3 direction) {
    AddKnockback(direction, IMPULSE_ONPLAYERHIT);
}

void ActorLogicBike::AddKnockback(Vector3 direction, float impulse) {
    // A downward push would be lost in the road, so it is flattened and brought back to full
    // length: (0.6, -0.8, 0) becomes (1, 0, 0). Upward directions stay as they are.
    if (direction.y < 0) direction = Vector3(direction.x, 0, direction.z).Normalized();
    if (_rigidBody) _rigidBody->AddForce(direction * impulse, ForceMode::Impulse);
}
