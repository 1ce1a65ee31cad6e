/*
 * Exercises the upgrade cards from their files to the totals they add up to: loading, unlocking,
 * levelling, equipping, baking and drawing. Cards are shared resources that keep their own level
 * and slot, the manager holds the catalogue and the four slots, and baking turns the equipped
 * cards into one ModuleData. Tests that change totals by hand or by equipping must bake before
 * they read. Restarts and damaged records check what a card takes back from the store.
 */
#include <map>

#include "progression/ProgressionTest.h"
#include "progression/cards/AModifier.h"
#include "progression/cards/ModuleData.h"
#include "progression/cards/ModuleManager.h"
#include "ride/controllers/ControllerSpecialMove.h"
#include "support/StoreFaults.h"

using namespace engine;

namespace {

class CardsTest : public ProgressionTest {
protected:
    static Ref<Module> Card(const std::string& name) { return Resources::Load<Module>("cards/" + name); }
    static ModuleManager& Manager() { return *ModuleManager::_pInstance(); }
};

// Whetstone has five level-ups, costing 2600 together. The sixth and seventh calls must neither
// charge the wallet nor report the card as maxed out again, and the price then reads -1.
TEST_F(CardsTest, LevelsArePaidForAndKeptWithTheSlot) {
    Wallet().RewardStuds(10000, false);
    int maxedOut = 0;
    Module::_onMaxedOut().Add([&](Ref<Module>) { ++maxedOut; });
    Module::_onUnlocked().Add([](Ref<Module> card) { EXPECT_TRUE(card->_pIsLocked()); });
    Card("Whetstone")->Unlock();
    // Levels count from 0, and slot -1 means not equipped. Unlocking alone is enough to write the
    // entry.
    EXPECT_EQ(Stored("Whetstone"), R"({"_currentLevel":0,"_currentSlot":-1})");
    for (int i = 0; i < 7; ++i) Card("Whetstone")->LevelUp();
    EXPECT_EQ(maxedOut, 1);
    EXPECT_EQ(Card("Whetstone")->_pCostToLVLUp(), -1);
    EXPECT_EQ(Wallet()._studs, 10000 - 2600);

    Card("SteelPlating")->Equip(2);
    Card("Whetstone")->Equip(0);
    // Moving a card into a taken slot pushes out the card there and empties the slot it came from.
    // SteelPlating therefore loses slot 2, and slot 0 is null after the restart.
    Card("Whetstone")->Equip(2);
    RestartGame();
    EXPECT_EQ(Stored("Whetstone"), R"({"_currentLevel":5,"_currentSlot":2})");
    EXPECT_THAT(Manager()._equippedModules, testing::ElementsAre(nullptr, nullptr, Card("Whetstone"), nullptr));
    EXPECT_FALSE(Card("SteelPlating")->_pIsEquipped());
}

TEST_F(CardsTest, ACatalogueWithAGapOrACardTwiceIsRefusedAndSaysWhy) {
    const auto shipped = Manager()._allModules;
    EXPECT_TRUE(Manager().IsValidInput());
    const auto twin = Card("GoldRush");
    const std::string name = twin->Name();
    // Gives a different object the name of Whetstone, so the third case fails on the name and not
    // on identity. The name and the catalogue are shared by whatever uses them next, so both are
    // put back at the end.
    twin->SetName(Card("Whetstone")->Name());
    // In the second case the repeated card also has a repeated name, yet the message expected is
    // the one about the same object.
    const std::pair<ModuleManager::Modules, const char*> cases[] = {
        {{Card("Whetstone"), nullptr}, "one module is null"},
        {{Card("Whetstone"), Card("SteelPlating"), Card("Whetstone")}, "the same object as another"},
        {{Card("Whetstone"), twin}, "duplicate name"}};
    for (const auto& [catalogue, why] : cases) {
        Manager()._allModules = catalogue;
        EXPECT_FALSE(Manager().IsValidInput()) << why;
        // Asks for one logged error with this text, so a refusal for another reason does not pass.
        EXPECT_EQ(TakeErrors(why), 1) << why;
    }
    twin->SetName(name);
    Manager()._allModules = shipped;
}

TEST_F(CardsTest, ACardFileIsRefusedUnlessItHasOneListOfModifiersMoreThanItHasPrices) {
    // A common card has five prices, as Whetstone's six lists show; a file without lists only lends its fields.
    const struct {
        // Level 0 needs a list too, though it has no price. Five prices therefore ask for six
        // lists: five are one short and seven one too many.
        int lists;
        bool loads;
    } cases[] = {{6, true}, {0, true}, {5, false}, {7, false}};
    for (const auto& [lists, loads] : cases) {
        SCOPED_TRACE(lists);
        std::string modifiers;
        for (int i = 0; i < lists; ++i) modifiers += std::string(i ? ", " : "") + R"([{"class": "HealthMod"}])";
        // A name per case, such as cards/Levels5, keeps each load apart from the text added for
        // the case before. The doubled braces in the format string below come out as single ones.
        const std::string name = fmt::format("cards/Levels{}", lists);
        Resources::AddText(name + ".json", fmt::format(R"({{"class": "Module", "template": "cards/rarities/Common",
                                                          "_id": "Whetstone", "_modifiers": [{}]}})",
                                                       modifiers));
        EXPECT_EQ(Resources::Load<Module>(name) != nullptr, loads);
        EXPECT_EQ(TakeErrors("one more list of modifiers than it has prices"), loads ? 0 : 1);
    }
}

TEST_F(CardsTest, ALevelAndItsPriceAreSavedInOneTransaction) {
    Wallet().RewardStuds(10000, false);
    Card("Whetstone")->Unlock();
    // The price is read before levelling, since it depends on the current level.
    const int price = Card("Whetstone")->_pCostToLVLUp();
    const int before = CommittedTransactions(DataFolder() / "store.db");
    Card("Whetstone")->LevelUp();
    // One commit must hold both the new level and the paid price. With two, a stop between them
    // could keep the level without the payment, or the payment without the level. The restart then
    // shows that both were in it.
    EXPECT_EQ(CommittedTransactions(DataFolder() / "store.db") - before, 1);
    RestartGame();
    EXPECT_EQ(Stored("Whetstone"), R"({"_currentLevel":1,"_currentSlot":-1})");
    EXPECT_EQ(Wallet()._studs, 10000 - price);
}

TEST_F(CardsTest, BakingSumsTheCurrentLevelsAndListsEachEffectOnce) {
    Card("Whetstone")->Equip(0);
    Card("Whetstone")->MaxOut();
    Card("TwinFangs")->Equip(1);
    Card("EmberBlade")->Equip(2);
    Card("DragonFang")->Equip(3);
    Manager().BakeModifiers();
    // The second bake must give the same totals as the first, so baking has to start from empty
    // data. If it added to the old totals, the damage would be 180 and not 90.
    Manager().BakeModifiers();
    const ModuleData& totals = Manager()._data;
    EXPECT_EQ(totals._katanaBonusDamage, 30 + 20 + 40);
    // Two damage-over-time entries are kept side by side, while the effect lists hold FIRE and
    // ENERGY once even when several cards bring them.
    EXPECT_EQ(totals._katanaDotsOnHit.size(), 2u);
    EXPECT_THAT(totals._impactEffectTypeMelee, testing::ElementsAre(Module::EEffectType::FIRE));
    EXPECT_THAT(totals._weaponEffectMelee, testing::ElementsAre(Module::EEffectWeapon::ENERGY));
}

// Works out the expected maximum by measuring each card alone at its top level, then equipping the
// best ones together and comparing the baked sum with what the manager computes.
TEST_F(CardsTest, TheMostExtraHealthIsWhatTheBestCardsGiveTogether) {
    std::vector<std::pair<int, Ref<Module>>> health;
    for (const Ref<Module> card : Manager()._allModules) {
        card->MaxOut();
        card->Equip(0);
        Manager().BakeModifiers();
        health.emplace_back(Manager()._data._maxHealthBonus, card);
        // Frees slot 0, so that the next card is measured alone and the slots are empty for the
        // final selection.
        card->UnEquip(false);
    }
    // Sorts by the bonus alone, largest first, and leaves cards of equal bonus in catalogue order.
    // The card references themselves are never compared.
    std::ranges::stable_sort(health, std::greater(), [](const auto& entry) { return entry.first; });
    for (int slot = 0; slot < ModuleManager::SLOT_COUNT; ++slot) health[slot].second->Equip(slot);
    Manager().BakeModifiers();
    // Asks that at least two cards give health. With one or none, the comparison below would not
    // show that bonuses are added up.
    ASSERT_GT(health[1].first, 0) << "the cards give health";
    EXPECT_EQ(Manager().ComputeMaximumPossibleExtraHealth(), Manager()._data._maxHealthBonus);
}

// Loads each modifier from a file that names just its class, so what it bakes comes from the
// defaults in the code. Changing a default changes every card file that leaves the value out.
TEST_F(CardsTest, AModifierWrittenWithoutItsValueAddsItsDefault) {
    const struct {
        const char* modifier;
        // A lambda without captures converts to this pointer only if it returns exactly float.
        // That is why the readers of members of another type spell out their return type.
        float (*total)(const ModuleData&);
        float value;
    } cases[] = {
        {"HealthMod", [](const ModuleData& d) -> float { return d._maxHealthBonus; }, 100},
        {"DamageOnImpactMod", [](const ModuleData& d) { return d._impactDamage; }, 10},
        {"ImprovedMedMod", [](const ModuleData& d) -> float { return d._healingBonus; }, 10},
        {"RegenerationMod", [](const ModuleData& d) { return d._healthPerSecond; }, -2},
        {"StudsRegenMod", [](const ModuleData& d) { return d._studsPerSecond; }, 1},
        {"HealingStudsMod", [](const ModuleData& d) { return d._studsHealingBonus; }, 5},
        {"MeleeDamageMod", [](const ModuleData& d) { return d._katanaBonusDamage; }, 2},
        {"KatanaDamageMod", [](const ModuleData& d) { return d._katanaBonusDamage; }, 0},
        {"KatanaLifeStealMod", [](const ModuleData& d) { return d._katanaLifeSteal; }, 0},
        {"KatanaCoolDownReductionMod", [](const ModuleData& d) { return d._katanaCoolDownReduction; }, 0},
        {"KatanaRangeMod", [](const ModuleData& d) { return d._katanaRangeFactor; }, 0},
        {"KatanaKnockbackMod", [](const ModuleData& d) { return d._katanaImpulseBonus; }, 0},
        {"KatanaStunMod", [](const ModuleData& d) { return d._katanaStunTime; }, 0},
        {"EnergyOnBeingHitMod", [](const ModuleData& d) { return d._energyOnBeingHit; }, 0},
        {"EnergyRegenMod", [](const ModuleData& d) { return d._energyRegen; }, 0},
        {"ExtraEnergyMod", [](const ModuleData& d) -> float { return d._extraEnergy; }, 0},
        {"ShurikenImpulseMod", [](const ModuleData& d) { return d._shurikenImpuleBonus; }, 0},
        {"ShurikenDamageMod", [](const ModuleData& d) { return d._shurikenBonusDamage; }, 0},
        {"ShurikenCoolDownReductionMod", [](const ModuleData& d) { return d._shurikenCoolDownReduction; }, 0},
        {"ShurikenStunMod", [](const ModuleData& d) { return d._shurikenStunTime; }, 0},
        {"ShurikenCountMod", [](const ModuleData& d) -> float { return d._shurikenCountBonus; }, 0},
        {"ShurikenRegenMod", [](const ModuleData& d) { return d._shurikenRegen; }, 0},
        {"ShurikenOnKill", [](const ModuleData& d) { return d._shurikenOnKill; }, 0},
    };
    for (const auto& [modifier, total, value] : cases) {
        SCOPED_TRACE(modifier);
        const std::string name = std::string("modifiers/") + modifier;
        Resources::AddText(name + ".json", fmt::format(R"({{"class": "{}"}})", modifier));
        // Clears what the previous modifier added. The value before baking is still subtracted, as
        // fresh totals need not be zero.
        Manager()._data = {};
        const float before = total(Manager()._data);
        Resources::Load<AModifier>(name)->Bake();
        EXPECT_EQ(total(Manager()._data) - before, value);
    }
}

TEST_F(CardsTest, AnEnergyCardWidensTheSpecialsBarAsTheRideStarts) {
    Spawn(R"({"components": {"ControllerSpecialMove": {"_energyMax": 100}}})");
    Card("FusionCore")->Equip(0);
    // The controller already exists with a maximum of 100 when the totals are baked, and
    // FusionCore at its first level raises that to 125.
    Manager().BakeModifiers();
    EXPECT_EQ(ControllerSpecialMove::_pBarValueMax(), 125);
}

TEST_F(CardsTest, ADamagedEntryKeepsTheCardAndWhatIsSoundOfIt) {
    // Each member is judged on its own. Level 99 is cut to the top level 5, and -3 is raised to 0.
    // Slot 4 lies past the last slot, 3, and like a slot of the wrong type becomes -1, without
    // costing the level beside it.
    const struct {
        const char* record;
        int level, slot;
    } cases[] = {{R"({"_currentLevel":99,"_currentSlot":1})", 5, 1},
                 {R"({"_currentLevel":2,"_currentSlot":4})", 2, -1},
                 {R"({"_currentLevel":-3,"_currentSlot":"x"})", 0, -1},
                 {R"({"_currentLe)", 0, -1},
                 {"", 0, -1}};
    for (const auto& [record, level, slot] : cases) {
        SCOPED_TRACE(record);
        RestartWith("Whetstone", record);
        // Even a record cut off in the middle still counts as owning the card, which then starts
        // at level 0.
        EXPECT_FALSE(Card("Whetstone")->_pIsLocked());
        EXPECT_EQ(Card("Whetstone")->_pCurrentLVL(), level);
        EXPECT_EQ(Card("Whetstone")->_pCurrentSlot(), slot);
    }
}

TEST_F(CardsTest, DrawsFollowTheOddsAndDuplicatesAreWorthStuds) {
    int value = 0;
    Manager().GetARandomModule(value);
    // No card is unlocked yet, so the draw is not a duplicate and its worth is reported as -1.
    EXPECT_EQ(value, -1);
    EXPECT_EQ(Manager().GetModuleToUnlock(), Card("SteelPlating"));

    Manager().UnlockAllModulesTemp();
    EXPECT_EQ(Manager().GetModuleToUnlock(), nullptr);
    std::map<int, int> draws;
    // With every card unlocked, each draw is a duplicate and its worth tells its rarity. Dividing
    // by 400 turns counts out of 40000 into percent: 22400 draws give 56. The margin of 0.7 is 280
    // draws, while the standard deviation at 56 percent is about 99, so fewer draws would need a
    // wider margin.
    for (int i = 0; i < 40000; ++i) {
        Manager().GetARandomModule(value);
        ++draws[value];
    }
    for (const auto& [worth, percent] : std::map<int, int>{{250, 56}, {700, 30}, {1600, 11}, {3000, 3}}) {
        EXPECT_NEAR(draws[worth] / 400.0, percent, 0.7) << worth;
    }
    Card("Whetstone")->Equip(0);
    // Cards unlocked for the time being must stay out of the store, even when they are equipped
    // afterwards.
    EXPECT_FALSE(Card("Whetstone")->_pHasSavedData());
}

}  // namespace
