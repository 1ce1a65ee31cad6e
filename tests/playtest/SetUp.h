/// The only state that the bots write themselves, all of it before the game's first scene loads: a profile that has
/// passed the tutorial or holds a full wallet, and, to watch an addition in play, where the rides begin. Everything
/// else they reach as a player does, through input events.
#pragma once

#include <string>

namespace SetUp {

/// An adult who has finished the tutorial, as the age gate and the tutorial would leave the profile.
void PastTheTutorial();
/// A wallet holding that many studs, as many rides would fill it.
void FullWallet(int studs);
/// Has the encounter director begin each ride in that area, and open its first stage with that enemy wave.
void RidesBeginWith(const std::string& area, const std::string& enemyWave);

}  // namespace SetUp
