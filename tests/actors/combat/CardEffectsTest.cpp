// Every card of the catalogue, at a level above its first, does in a ride what its text says, by the figure it shows.
#include <map>
#include <regex>
#include <set>

#include "actors/combat/FightTest.h"
#include "actors/weapons/Weapon.h"
#include "ai/brains/BrainBike.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "progression/cards/Module.h"
#include "progression/cards/ModuleData.h"
#include "progression/cards/ModuleManager.h"
#include "progression/widgets/CardText.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "ride/controllers/ControllerStuckReset.h"
#include "ride/controllers/ControllerTime.h"
#include "ride/controllers/TargetMarker.h"
#include "ride/studs/StudsManager.h"

using namespace engine;
using namespace GameDefines;

namespace {

/// What a card's effect measured in play, in the unit that its text would use for it.
struct Figure {
    float value;
    float tolerance = 0;  // besides the rounding of the text's own figure
};
using Figures = std::vector<Figure>;

/// The figures that a player reads in a card's text: "+14 sword damage" gives 14.
std::vector<std::string> NumbersIn(const std::string& text) {
    const std::string plain = std::regex_replace(text, std::regex("<[^>]*>"), "");
    std::vector<std::string> numbers;
    const std::regex number(R"(\d+(\.\d+)?)");
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), number); it != std::sregex_iterator(); ++it) {
        numbers.push_back(it->str());
    }
    return numbers;
}

/// Half a unit of its last digit: "1.4" stands for anything from 1.35 to 1.45.
float RoundingOf(const std::string& written) {
    const size_t point = written.find('.');
    return point == written.npos ? 0.5f : 0.5f * std::pow(10.0f, -static_cast<float>(written.size() - point - 1));
}

bool Matches(const std::string& written, const Figure& figure) {
    return std::abs(std::stof(written) - figure.value) <= RoundingOf(written) + figure.tolerance + 1e-4f;
}

/// Whether the written figures stand, in order, for some of the measured ones.
bool ShowsInOrder(const std::vector<std::string>& written, const Figures& measured) {
    size_t next = 0;
    for (const Figure& figure : measured) {
        if (next < written.size() && Matches(written[next], figure)) ++next;
    }
    return next == written.size();
}

std::string Listed(const Figures& figures) {
    std::string text;
    for (const Figure& figure : figures) text += fmt::format("{}{:g}", text.empty() ? "" : ", ", figure.value);
    return text;
}

float Wound(Ref<ActorLogicBike> bike) { return bike->_pHealthMax() - bike->_pHealth(); }

}  // namespace

/// How the ride's time runs: cards written per second must give as much whatever the frame rate, and as much per
/// second of the ride's own time when it is slowed, as a throw slows it.
struct Pace {
    int framesPerSecond;
    float timeScale;
};

std::string PaceName(const testing::TestParamInfo<Pace>& info) {
    return fmt::format("{}fps{}", info.param.framesPerSecond, info.param.timeScale < 1 ? "Slowed" : "");
}

class CardEffectsTest : public FightTest, public testing::WithParamInterface<Pace> {
protected:
    /// The blows are struck at the ride's own pace; what is measured after them is measured at the pace given.
    bool StepSlowedUntil(const std::function<bool()>& condition, float maxSeconds) {
        const float scale = GetParam().timeScale;
        if (scale == 1) return StepUntil(condition, maxSeconds);
        // As a throw slows it: with the shorter physics step, and the stuck bike's reset off, as the throw's camera
        // has it, since that reset counts the ground gained in each step.
        ControllerTime::_pInstance()->SlowTime(scale);
        _player->_pStuckController()->_pEnabled(false);
        const bool met = StepUntil(condition, maxSeconds / scale);
        _player->_pStuckController()->_pEnabled(true);
        ControllerTime::_pInstance()->StopSlowingTime();
        return met;
    }

    void SetUp() override {
        SetFrameRate(GetParam().framesPerSecond);
        FightTest::SetUp();
        ListenForStuds();
        _base = Stats();
        const Blow cut = SwordCut();
        _baseSwordDamage = cut.wound;
        Done(cut);
        _baseBarMax = ControllerSpecialMove::_pBarValueMax();
        _baseBarRate = BarRate();
        _baseMedKitShare = MedKitHeal() / _player->_pHealthMax();
    }

    /// The garage equips the card of the next ride, at its second level, and nothing else.
    void BeforeRide() override {
        StudsManager::_pInstance()->RewardStuds(100'000, false);
        for (const Ref<Module> card : ModuleManager::_pInstance()->_allModules) {
            card->UnEquip(false);
            if (card->_id != _cardOfTheRide) continue;
            card->Unlock();
            card->Reset();
            card->LevelUp();
            card->Equip(0);
        }
    }

    /// Once for each start of the game, which forgets every listener.
    void ListenForStuds() {
        StudsManager::_onStudsCollected().Add([this](int amount) { _studsPaid.push_back(amount); });
    }

    /// Values of the bike and its weapons that cards may change, and that every other card must leave alone.
    std::map<std::string, float> Stats() const {
        const Ref<Weapon> sword = _player->GetWeaponOfType(eWeaponType::KATANA);
        const Ref<Weapon> star = _player->GetWeaponOfType(eWeaponType::STAR);
        return {{"health", _player->_pHealthMax()},
                {"sword knock-back", sword->_pImpulse()},
                {"sword cool-down", sword->_pTimeCoolDown()},
                {"star knock-back", star->_pImpulse()},
                {"star cool-down", star->_pTimeCoolDown()},
                {"stars", static_cast<float>(_player->GetMaxAmmoForWeapon(eWeaponType::STAR))}};
    }

    struct Blow {
        Ref<ActorLogicBike> enemy;
        float time = 0;       // when it lands
        float wound = 0;      // as it lands
        float barChange = 0;  // in the frame that it lands
        float healthChange = 0;
        std::vector<int> studs;  // paid in that frame
    };

    /// Watches the frame in which the enemy is first hurt.
    Blow Landing(Ref<ActorLogicBike> enemy, const std::function<void()>& strike) {
        Blow blow{enemy};
        float bar = ControllerSpecialMove::_pBarValue(), health = _player->_pHealth();
        size_t paid = _studsPaid.size();
        strike();
        const bool landed = WatchUntil(
            [&] {
                if (Wound(enemy) > 0) return true;
                bar = ControllerSpecialMove::_pBarValue();
                health = _player->_pHealth();
                paid = _studsPaid.size();
                return false;
            },
            3);
        EXPECT_TRUE(landed) << "the blow did not land";
        blow.time = Time::Now();
        blow.wound = Wound(enemy);
        blow.barChange = ControllerSpecialMove::_pBarValue() - bar;
        blow.healthChange = _player->_pHealth() - health;
        blow.studs.assign(_studsPaid.begin() + static_cast<ptrdiff_t>(paid), _studsPaid.end());
        return blow;
    }

    /// With the bar full, a tap would start the special move instead.
    Blow SwordCut() {
        ControllerSpecialMove::_pBarValueChange(-ControllerSpecialMove::_pBarValue());
        Blow blow = Landing(Partner({4.9f, 0, 0}), [this] { Tap(); });
        FinishMove();
        return blow;
    }

    Blow StarHit() {
        _player->DeltaAmmoForWeapon(eWeaponType::STAR, 1);
        const auto enemy = Partner({-_player->_pPosition().x, 0, 40});
        EXPECT_TRUE(StepUntil([] { return TargetMarker::_pInstance()->_pInUse(); }, 3));
        return Landing(enemy, [this] { Press(Key::LeftAlt); });
    }

    void Done(const Blow& blow) {
        StepSeconds(0.5f);
        blow.enemy->ReturnActor();
        _player->_pHealth(_player->_pHealthMax());
        StepSeconds(0.5f);
    }

    /// All that a damage over time deals after the blow that gave it.
    Figures Ticks(Blow blow) {
        RideFor(3);
        const float more = Wound(blow.enemy) - blow.wound;
        Done(blow);
        return {{more}};
    }

    /// How long the enemy's bike stays stunned after the blow.
    Figures Stun(Blow blow) {
        const BrainBike* brain = blow.enemy->_pBrainBike();
        EXPECT_TRUE(brain && brain->_pIsStunned());
        StepSlowedUntil([&] { return !brain->_pIsStunned(); }, 10);
        const float seconds = Time::Now() - blow.time;
        Done(blow);
        return {{seconds, 2 * Time::FixedStep()}};
    }

    /// "Up to N studs": the most that one of many payouts gave, none of which gave nothing. They are drawn
    /// evenly, so 150 miss the top of a range of 23 one time in a thousand.
    Figures MostStuds(const std::function<std::vector<int>()>& payout) {
        int most = 0;
        for (int time = 0; time < 150; ++time) {
            const std::vector<int> studs = payout();
            EXPECT_EQ(studs.size(), 1u) << "payouts for one event";
            for (const int paid : studs) {
                EXPECT_GT(paid, 0);
                most = std::max(most, paid);
            }
        }
        return {{static_cast<float>(most)}};
    }

    std::vector<int> PaidDuring(const std::function<void()>& action) {
        const size_t before = _studsPaid.size();
        action();
        return {_studsPaid.begin() + static_cast<ptrdiff_t>(before), _studsPaid.end()};
    }

    /// Steps until that much of the ride's own time has passed, and says how much did.
    float RideFor(float seconds) {
        const float start = Time::Now();
        StepSlowedUntil([&] { return Time::Now() - start >= seconds; }, 60);
        return Time::Now() - start;
    }

    float BarRate() {
        ControllerSpecialMove::_pBarValueChange(-ControllerSpecialMove::_pBarValue());
        const float seconds = RideFor(4);
        const float rate = ControllerSpecialMove::_pBarValue() / seconds;
        ControllerSpecialMove::_pBarValueChange(-ControllerSpecialMove::_pBarValue());
        return rate;
    }

    /// Per second, from the time between the first and the last of several steps of a count.
    float RateOf(const std::function<int()>& count, int steps, float maxSeconds) {
        int seen = count();
        float first = -1, last = -1;
        int counted = 0;
        StepSlowedUntil(
            [&] {
                if (count() == seen) return false;
                seen = count();
                (first < 0 ? first : last) = Time::Now();
                return counted++ == steps;
            },
            maxSeconds);
        EXPECT_EQ(counted, steps + 1) << "the count did not rise often enough";
        return counted > steps ? steps / (last - first) : 0;
    }

    float MedKitHeal() {
        _player->_pHealth(10);
        const auto pickup = Place("PickupHealth", {0, 0, 20});
        EXPECT_TRUE(StepUntil([&] { return !pickup->_pIsInUse(); }, 5)) << "the health pickup was missed";
        const float healed = _player->_pHealth() - 10;
        _player->_pHealth(_player->_pHealthMax());
        return healed;
    }

    /// A quiet hit rewards as any other, but spares the bike the shake that a hundred of them would add up to.
    void HitByRider(Ref<ActorLogicBike> rider, bool quiet = false) {
        _player->TakeDamage(5, _player->_pPosition(), Vector3::Up(), rider->_pIdActor(), quiet,
                            eDamageTypeCore::DEFAULT);
    }

    /// In play, what each kind of card bonus does, and the values of Stats() that it may change.
    struct Probe {
        std::function<Figures()> measure;
        std::vector<std::string> changes;
        bool fromRideStart = false;  // what it gives is set as a ride begins
    };

    std::map<std::string, Probe> Probes() {
        const auto stat = [this](const char* name) { return Stats().at(name) - _base.at(name); };
        const auto percent = [this, stat](const char* name) { return 100 * stat(name) / _base.at(name); };
        const auto stars = [this] { return _player->GetAmmoForWeapon(eWeaponType::STAR); };
        const auto swordDamage = [this] {
            const Blow blow = SwordCut();
            Done(blow);
            return Figures{{blow.wound - _baseSwordDamage}};
        };
        const auto hitEnergy = [this](Blow blow) {
            Done(blow);
            return Figures{{blow.barChange}};
        };
        return {
            {"HealthMod", {[=] { return Figures{{stat("health")}}; }, {"health"}}},
            {"TempHealthMod", {[this] {
                 _player->Heal(1000);
                 const float above = _player->_pHealth() - _player->_pHealthMax();
                 RideFor(1);
                 EXPECT_LT(_player->_pHealth() - _player->_pHealthMax(), above) << "the excess does not fade";
                 _player->_pHealth(_player->_pHealthMax());
                 return Figures{{above}};
             }}},
            {"DamageOnImpactMod", {[this] {
                 // The player steers into a rider alongside, then back as far.
                 const auto enemy = Partner({3, 0, 0});
                 const float start = Time::Now();
                 Input::Inject(KeyEvent{Key::D, true});
                 StepUntil([&] { return Wound(enemy) > 0; }, 2);
                 Input::Inject(KeyEvent{Key::D, false});
                 const Blow blow{enemy, Time::Now(), Wound(enemy)};
                 Input::Inject(KeyEvent{Key::A, true});
                 StepSeconds(blow.time - start);
                 Input::Inject(KeyEvent{Key::A, false});
                 Done(blow);
                 return Figures{{blow.wound}};
             }}},
            {"ImprovedMedMod", {[this] {
                 return Figures{{MedKitHeal() - _baseMedKitShare * _player->_pHealthMax(), 0.01f}};
             }}},
            {"RegenerationMod", {[this] {
                 _player->_pHealth(_player->_pHealthMax() / 2);
                 const float seconds = RideFor(5);
                 const float perSecond = (_player->_pHealth() - _player->_pHealthMax() / 2) / seconds;
                 _player->_pHealth(_player->_pHealthMax());
                 return Figures{{perSecond, 0.01f}};
             }}},
            {"StudsRegenMod",
             {[this] { return Figures{{RateOf([this] { return static_cast<int>(_studsPaid.size()); }, 6, 15)}}; }}},
            {"HealingStudsMod", {[this] {
                 _player->_pHealth(_player->_pHealthMax() / 2);
                 StudsManager::_pInstance()->RewardStuds(10, true);
                 const float healed = _player->_pHealth() - _player->_pHealthMax() / 2;
                 _player->_pHealth(_player->_pHealthMax());
                 return Figures{{10}, {healed}};
             }}},
            {"EnergyOnBeingHitMod", {[this] {
                 const auto rider = Partner({9, 0, 0}, "EnemySmall");
                 const float bar = ControllerSpecialMove::_pBarValue();
                 HitByRider(rider);
                 const float gained = ControllerSpecialMove::_pBarValue() - bar;
                 rider->ReturnActor();
                 _player->_pHealth(_player->_pHealthMax());
                 return Figures{{gained}};
             }}},
            {"EnergyRegenMod", {[this] {
                 return Figures{{BarRate() - _baseBarRate, 0.01f}};
             }}},
            {"ExtraEnergyMod",
             {[this] { return Figures{{ControllerSpecialMove::_pBarValueMax() - _baseBarMax}}; }, {}, true}},
            {"KatanaDamageMod", {swordDamage, {"sword damage"}}},
            {"MeleeDamageMod", {swordDamage, {"sword damage"}}},
            {"KatanaLifeStealMod", {[this] {
                 _player->_pHealth(_player->_pHealthMax() / 2);
                 const Blow blow = SwordCut();
                 Done(blow);
                 return Figures{{blow.healthChange}};
             }}},
            {"KatanaBurnedMod", {[this] { return Ticks(SwordCut()); }}},
            {"KatanaFrozenMod", {[this] { return Ticks(SwordCut()); }}},
            {"KatanaPoisonMod", {[this] { return Ticks(SwordCut()); }}},
            {"KatanaEnergyStealMod", {[=, this] { return hitEnergy(SwordCut()); }}},
            {"KatanaStudsStealMod", {[this] {
                 return MostStuds([this] {
                     const Blow blow = SwordCut();
                     Done(blow);
                     return blow.studs;
                 });
             }}},
            {"KatanaCoolDownReductionMod", {[=] { return Figures{{stat("sword cool-down")}}; }, {"sword cool-down"}}},
            {"KatanaKnockbackMod", {[=] { return Figures{{percent("sword knock-back")}}; }, {"sword knock-back"}}},
            {"KatanaStunMod", {[this] { return Stun(SwordCut()); }}},
            {"ShurikenImpulseMod", {[=] { return Figures{{percent("star knock-back")}}; }, {"star knock-back"}}},
            {"ShurikenCoolDownReductionMod", {[=] { return Figures{{stat("star cool-down")}}; }, {"star cool-down"}}},
            {"ShurikenEnergyStealMod", {[=, this] { return hitEnergy(StarHit()); }}},
            {"ShurikenStunMod", {[this] { return Stun(StarHit()); }}},
            {"ShurikenStudsStealMod", {[this] {
                 return MostStuds([this] {
                     const Blow blow = StarHit();
                     Done(blow);
                     return blow.studs;
                 });
             }}},
            {"ShurikenPoisonMod", {[this] { return Ticks(StarHit()); }}},
            {"ShurikenCountMod", {[=] { return Figures{{stat("stars")}}; }, {"stars"}, true}},
            {"ShurikenRegenMod", {[=, this] {
                 _player->DeltaAmmoForWeapon(eWeaponType::STAR, -stars());
                 const float seconds = 1 / RateOf(stars, 2, 40);
                 return Figures{{seconds, 0.05f}};
             }}},
            {"ShurikenOnKill", {[=, this] {
                 // Of a star for each kill: nine kills bring back the whole stars of nine times that.
                 _player->DeltaAmmoForWeapon(eWeaponType::STAR, -stars());
                 constexpr int kills = 9;
                 for (int kill = 0; kill < kills; ++kill) {
                     const auto enemy = Partner({4.9f, 0, 0});
                     enemy->_pHealth(1);
                     Tap();
                     FinishMove();
                     EXPECT_TRUE(enemy->_pIsDead());
                     enemy->ReturnActor();
                 }
                 const float share = 100.0f * (static_cast<float>(stars()) + 0.5f) / kills;
                 return Figures{{share, 50.0f / kills}};
             }}},
            {"StudsObstacleHitMod", {[this] {
                 // As an obstacle's own contact hurts the bike, so that the rewards for it follow; quiet, as above.
                 const auto obstacle = Place("ObstacleBoxPile", {0, 0, 150});
                 const Figures most = MostStuds([&] {
                     return PaidDuring([&] {
                         _player->TakeDamage(1, _player->_pPosition(), Vector3::Up(), obstacle->_pIdActor(), true,
                                             eDamageTypeProject::OBSTACLE);
                         _player->_pHealth(_player->_pHealthMax());
                     });
                 });
                 obstacle->ReturnActor();
                 return most;
             }}},
            {"StudOnBeingHitMod", {[this] {
                 const auto rider = Partner({9, 0, 0}, "EnemySmall");
                 const Figures most = MostStuds([&] {
                     return PaidDuring([&] {
                         HitByRider(rider, true);
                         _player->_pHealth(_player->_pHealthMax());
                     });
                 });
                 rider->ReturnActor();
                 _player->_pHealth(_player->_pHealthMax());
                 return most;
             }}},
            {"StudsOnMedKitMod",
             {[this] { return MostStuds([this] { return PaidDuring([this] { MedKitHeal(); }); }); }}},
            {"PosionAttackerMod", {[this] {
                 const auto rider = Partner({9, 0, 0}, "EnemySmall");
                 HitByRider(rider);
                 RideFor(3);
                 const float wound = Wound(rider);
                 rider->ReturnActor();
                 _player->_pHealth(_player->_pHealthMax());
                 return Figures{{wound}};
             }}},
        };
    }

    std::string _cardOfTheRide;  // its id
    std::vector<int> _studsPaid;
    std::map<std::string, float> _base;
    float _baseSwordDamage = 0;
    float _baseBarMax = 0;
    float _baseBarRate = 0;
    float _baseMedKitShare = 0;
};

TEST_P(CardEffectsTest, EveryCardDoesInARideWhatItsTextShowsAndNothingElse) {
    const auto probes = Probes();
    std::vector<std::string> cards;
    for (const Ref<Module> card : ModuleManager::_pInstance()->_allModules) cards.push_back(card->_id);
    ASSERT_FALSE(cards.empty());
    bool lastRideWasNew = false;
    for (const std::string& id : cards) {
        SCOPED_TRACE(id);
        _cardOfTheRide = id;
        const auto find = [&] {
            for (const Ref<Module> card : ModuleManager::_pInstance()->_allModules) {
                if (card->_id == id) return card;
            }
            return Ref<Module>();
        };
        const auto& modifiers = find()->_modifiers.at(1)._modifiers;
        const bool newRide = std::ranges::any_of(modifiers, [&](Ref<AModifier> modifier) {
            const auto probe = probes.find(modifier->ClassName());
            return probe != probes.end() && probe->second.fromRideStart;
        });
        // A card given as the ride begins leaves its mark on that ride: the next card starts another.
        const bool again = newRide || lastRideWasNew;
        lastRideWasNew = newRide;
        if (again) {
            Restart();
            StartRide();
            ListenForStuds();
        } else {
            BeforeRide();
            ModuleManager::_pInstance()->BakeModifiers();
        }
        _studsPaid.clear();
        const Ref<Module> card = find();
        ASSERT_EQ(card->_pCurrentLVL(), 1);
        ASSERT_TRUE(card->_pIsEquipped());

        Figures measured;
        std::set<std::string> changed;
        for (const Ref<AModifier> modifier : card->_pCurrentModList()._modifiers) {
            const std::string kind = modifier->ClassName();
            const auto probe = probes.find(kind);
            ASSERT_NE(probe, probes.end()) << "nothing here measures what a " << kind << " does in a ride";
            const Figures figures = probe->second.measure();
            for (const Figure& figure : figures) EXPECT_NE(figure.value, 0) << kind << " does nothing";
            measured.insert(measured.end(), figures.begin(), figures.end());
            changed.insert(probe->second.changes.begin(), probe->second.changes.end());
        }
        const std::string text = CardText::Description(*card);
        const auto written = NumbersIn(text);
        EXPECT_FALSE(written.empty()) << text;
        EXPECT_TRUE(ShowsInOrder(written, measured)) << "\"" << text << "\" against " << Listed(measured);
        for (const auto& [name, value] : Stats()) {
            if (!changed.contains(name)) {
                EXPECT_FLOAT_EQ(value, _base.at(name)) << name;
            }
        }
        if (!changed.contains("sword damage")) {
            const Blow blow = SwordCut();
            Done(blow);
            EXPECT_FLOAT_EQ(blow.wound, _baseSwordDamage) << "sword damage";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paces, CardEffectsTest,
                         testing::Values(Pace{30, 1}, Pace{60, 1}, Pace{144, 1}, Pace{60, 0.3f}), PaceName);
