/// The only state that the bots write themselves: a profile made ready before the game's first scene loads.
/// Everything else they reach as a player does, through input events.
#pragma once

namespace ProfileSetUp {

/// An adult who has finished the tutorial, as the age gate and the tutorial would leave the profile.
void PastTheTutorial();
/// A wallet holding that many studs, as many rides would fill it.
void FullWallet(int studs);

}  // namespace ProfileSetUp
