/*
 * Plays the garage screens through taps and swipes, and holds the game's own state against what
 * those inputs should have changed. The singletons give the wallet, the bags, the cards and the
 * showroom; they are read before and after an input, and Expect compares the two readings. WinCard
 * repeats TearABag, which needs the bag screen up or coming. EquipCard and TakeBike work from the
 * start screen, and step a carousel or the showroom one tap at a time, with a limit on the turns
 * so that a stuck screen ends in Stuck.
 */
#include "playtest/Garage.h"

#include "actors/bike/BikeDataDefinitions.h"
#include "actors/bike/SelectableBike.h"
#include "engine/base/Text.h"
#include "playtest/Driver.h"
#include "playtest/Screens.h"
#include "progression/cards/ModuleManager.h"
#include "progression/experience/ExperienceManager.h"
#include "ride/GameController.h"
#include "ride/selection/ParkedVehiclesController.h"
#include "ride/studs/StudsManager.h"
#include "screens/menu/Screen_Start.h"
#include "screens/menu/ScrollComponent.h"

using namespace engine;

namespace {

constexpr int DuplicateStudsAtLeast = 250;

int Wallet() { return StudsManager::_pInstance()->_pStuds(); }
ExperienceManager& Experience() { return *ExperienceManager::_pInstance(); }
ModuleManager& Cards() { return *ModuleManager::_pInstance(); }

Ref<Module> FindCard(const std::string& name) {
    for (const Ref<Module> card : Cards()._allModules) {
        if (card && card->_id == name) return card;
    }
    throw Stuck("There is no card " + name);
}

/// The card in the middle of the carousel.
Ref<Module> CentredCard() {
    // The carousel gives just a position, which is looked up in the list with unlocked cards
    // first; this holds as long as the carousel shows its cards in that order. Without a carousel,
    // or with an index outside the list, the result is null.
    const auto carousel = FindComponent<ScrollComponent>();
    const auto cards = Cards().GetModulesUnlockedFirst();
    const int index = carousel ? carousel->_pCurrentIndex() : -1;
    return index >= 0 && index < std::ssize(cards) ? cards[index] : nullptr;
}

// A card that is not in the list, null included, gets the list's size, and so ranks after the
// others.
int PlaceIn(const ModuleManager::Modules& cards, Ref<Module> card) {
    return static_cast<int>(std::ranges::find(cards, card) - cards.begin());
}

Ref<ParkedVehiclesController> Showroom() { return GameController::_pInstance()->_parkedVehiclesController; }

int ShowroomPlace(const std::string& bike) {
    const auto& bikes = Showroom()->_bikes;
    for (int i = 0; i < std::ssize(bikes); ++i) {
        // A bike goes by its id or by its place counted from 0, so "2" finds the third bike unless
        // an earlier one has that id.
        if (bikes[i]->_pId() == bike || ToText(i) == bike) return i;
    }
    throw Stuck(fmt::format("There is no bike '{}' in the showroom: {}", bike, BikeNames()));
}

}  // namespace

bool TearABag(Driver& driver) {
    AwaitScreen(driver, "Screen_BlindBag");
    if (Experience()._pBlindBagsCount() == 0) {
        const int studs = Wallet();
        TapWidget(driver, "Buy");
        Expect(Experience()._pBlindBagsCount() == 1 && Wallet() < studs, "a bag bought for studs");
        driver.Wait(1);
    }
    // Read after any purchase, so that the price of the bag does not blur what the tearing itself
    // gave.
    const int bags = Experience()._pBlindBagsCount(), studs = Wallet();
    const size_t owned = Cards().GetUnlockedModules().size();
    driver.Shot("bag");
    SwipeAlongBag(driver);
    driver.Wait(2);
    driver.Shot("card");
    Expect(Experience()._pBlindBagsCount() == bags - 1, "tearing uses up one bag");
    // New or duplicate is told by the number of owned cards alone; the wallet must then agree.
    // With 1000 studs before, a new card leaves 1000 and a duplicate at least 1250.
    const bool isNew = Cards().GetUnlockedModules().size() == owned + 1;
    if (isNew) Expect(Wallet() == studs, "a new card, and no studs");
    if (!isNew) Expect(Wallet() >= studs + DuplicateStudsAtLeast, "studs for a duplicate");
    TapWidget(driver, "Keep");
    driver.Wait(0.5);
    return isNew;
}

void WinCard(Driver& driver, const std::string& name, int maxBags) {
    const Ref<Module> card = FindCard(name);
    // The lock is tested before the count, so a card already owned costs no bag, and one won with
    // the last allowed bag still passes. With maxBags at 3, the throw comes after three bags
    // without the card.
    for (int bags = 0; card->_pIsLocked(); ++bags) {
        if (bags == maxBags) throw Stuck(fmt::format("{} bags and no {}", maxBags, name));
        TearABag(driver);
    }
}

void EquipCard(Driver& driver, const std::string& name, int slot) {
    const Ref<Module> card = FindCard(name);
    Expect(!card->_pIsLocked(), "the card " + name + " is owned");
    // Slots count from 0 in code and from 1 in the widgets' names: slot 0 taps "Slot1".
    TapWidget(driver, fmt::format("Slot{}", slot + 1));
    AwaitScreen(driver, "Screen_Upgrade");
    for (int turns = 0; CentredCard() != card; ++turns) {
        if (turns > std::ssize(Cards()._allModules)) throw Stuck("The carousel does not come to " + name);
        const auto cards = Cards().GetModulesUnlockedFirst();
        // Both places come from the same list, so their order gives the direction: a card at 5
        // with 2 in the middle takes three taps on Next.
        TapWidget(driver, PlaceIn(cards, card) < PlaceIn(cards, CentredCard()) ? "Previous" : "Next");
        driver.Wait(0.4);
    }
    driver.Wait(0.5);
    TapWidget(driver, "Equip");
    driver.Shot("equipped-" + name);
    Expect(card->_pCurrentSlot() == slot, fmt::format("{} is in slot {}", name, slot + 1));
    TapWidget(driver, "Header/Back");
    AwaitScreen(driver, "Screen_Start");
}

void TakeBike(Driver& driver, const std::string& bike) {
    AwaitScreen(driver, "Screen_Start");
    const int place = ShowroomPlace(bike);
    const auto shown = [] { return Screen_Start::_pInstance()->_pCurrentVehicleSelectionIndex(); };
    for (int turns = 0; shown() != place; ++turns) {
        if (turns > std::ssize(Showroom()->_bikes)) throw Stuck("The showroom does not come to " + bike);
        TapWidget(driver, place < shown() ? "Previous" : "Next");
        driver.Wait(1);
    }
    // An unlocked bike is now selected, and nothing is left to pay or check.
    if (Showroom()->IsVehicleUnlocked(place)) return;

    BikeData data;
    BikeDataDefinitions::_pInstance()->GetBikeData(Showroom()->GetVehicleIdFromIndex(place), data);
    const int studs = Wallet();
    // Checked before the tap, so that too small a wallet is reported as such and not as a failed
    // purchase.
    Expect(data._pCost > 0 && studs >= data._pCost, fmt::format("studs for {}, at {}", bike, data._pCost));
    driver.Shot("locked-bike");
    TapWidget(driver, "Ride");
    Expect(Showroom()->IsVehicleUnlocked(place), "the bike is bought");
    // The price must be met exactly: 1000 studs and a cost of 400 leave 600.
    Expect(Wallet() == studs - data._pCost,
           fmt::format("the bike costs {} studs, not {}", data._pCost, studs - Wallet()));
}

std::string BikeNames() {
    std::vector<std::string> names;
    for (const auto bike : Showroom()->_bikes) names.push_back(bike->_pId());
    return Join(names, ", ");
}
