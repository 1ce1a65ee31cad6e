/*
 * Remembers when the offer last changed and holds presses back until HOLD_TIME has passed since
 * then.
 */
#include "screens/SpendHold.h"

#include <algorithm>

#include "engine/scene/Time.h"

using namespace engine;

void SpendHold::Offer(const std::string& offer, bool isSettled) {
    if (offer == _offer) return;
    _offer = offer;
    // A stamp of -HOLD_TIME has already run out: at time 0 the difference is 1, which isn't below
    // 1, so nothing is held.
    _changedAt = isSettled || offer.empty() ? -HOLD_TIME : Time::UnscaledNow();
}

bool SpendHold::IsHolding() const { return Time::UnscaledNow() - _changedAt < HOLD_TIME; }

float SpendHold::Alpha(float alpha) const { return IsHolding() ? std::min(alpha, 0.5f) : alpha; }
