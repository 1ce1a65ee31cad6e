/// Holds back, for a moment, a press on a button that spends studs once what the button offers has changed, so that a
/// press meant for what stood there before, as a second press on EQUIP, spends nothing.
#pragma once

#include <string>

class SpendHold {
public:
    static constexpr float HOLD_TIME = 1;  // seconds, whatever the time scale

    /// What the button offers now, empty while it offers nothing; called every frame. With `isSettled`, as when its
    /// screen is shown, a new offer is taken as seen and holds nothing back.
    void Offer(const std::string& offer, bool isSettled = false);
    /// A press now spends nothing.
    bool IsHolding() const;
    /// The opacity to draw the offer with: faint while it holds back, otherwise `alpha`.
    float Alpha(float alpha = 1) const;

private:
    std::string _offer;
    float _changedAt = -HOLD_TIME;
};
