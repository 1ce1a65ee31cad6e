/// What cards, missions and achievements ask of the rest of the game, any piece of which may be absent.
#pragma once

#include <string>

#include "engine/base/Ref.h"

class ActorLogicBike;

namespace Surroundings {

/// The text at that key; the fallback when the string table lacks it.
std::string LocalText(const std::string& key, const std::string& fallback);
/// In the youngest age band nothing is completed.
bool IsKidFlow();
/// The player's bike, or none outside a ride.
engine::Ref<ActorLogicBike> Player();
/// The studs in the wallet.
int Wallet();
void PlaySound(const std::string& group);

}  // namespace Surroundings
