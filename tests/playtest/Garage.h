/// The garage as a player works it: blind bags, the card carousel and its slots, and the showroom of bikes.
#pragma once

#include <string>

class Driver;

/// On the bag screen: tears a bag, buying one first when none is left, and checks what it gave. True for a new
/// card, false for a duplicate.
bool TearABag(Driver& driver);
/// Tears bags until the card of that name is owned; throws Stuck after that many.
void WinCard(Driver& driver, const std::string& card, int maxBags);
/// From the start screen: chooses the slot, turns the carousel to the card, equips it, and comes back.
void EquipCard(Driver& driver, const std::string& card, int slot);
/// From the start screen: turns the showroom to the bike, by its place or its name, and buys it when it is locked,
/// checking that its price was paid.
void TakeBike(Driver& driver, const std::string& bike);
/// The names of the bikes in the showroom, in its order.
std::string BikeNames();
