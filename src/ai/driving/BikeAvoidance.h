/// Knows which bikes ride beside a bike, and changes its speed so that it passes them instead of steering into them.
#pragma once

#include <limits>

#include "engine/base/Ref.h"

class ActorLogicBike;
class BrainBike;

class BikeAvoidance {
public:
    static constexpr float HEIGHT_DIFF_TO_IGNORE = 3;
    static constexpr float HORIZONTAL_DIFF_TO_IGNORE = 10;
    static constexpr float HORIZONTAL_DIFF_TO_IGNORE_PLAYER = 20;
    static constexpr float LENGTH_BIKE_ESTIMATE = 12;
    static constexpr float HORIZONTAL_DIFF_TO_CONSIDER_CLOSE = 5;
    static constexpr float THRUST_BUMP = 0.5f;

    explicit BikeAvoidance(BrainBike* ownerBrain) : _ownerBrain(ownerBrain) {}

    /// Finds the neighbours of all bikes at once. The first brain to update in a frame runs it.
    static void UpdateNeighbours();

    bool _pBikeOnLeft() const { return static_cast<bool>(_left.bike); }
    bool _pBikeOnRight() const { return static_cast<bool>(_right.bike); }
    bool _pBikeOnLeftClose() const { return _left.IsWithin(HORIZONTAL_DIFF_TO_CONSIDER_CLOSE); }
    bool _pBikeOnRightClose() const { return _right.IsWithin(HORIZONTAL_DIFF_TO_CONSIDER_CLOSE); }
    bool _pBikeOnBothSides() const { return _pBikeOnLeft() && _pBikeOnRight(); }
    bool _pBikeOnBothSidesClose() const { return _pBikeOnLeftClose() && _pBikeOnRightClose(); }
    bool _pBikeOnEitherSideClose() const { return IsBikeWithinRange(HORIZONTAL_DIFF_TO_CONSIDER_CLOSE); }
    bool IsBikeWithinRange(float range) const { return _left.IsWithin(range) || _right.IsWithin(range); }
    /// -1 for left, 1 for right and 0 for neither.
    int _pSideWithClosestBike() const;

    bool _pPlayerOnLeft() const { return _left.isPlayer; }
    bool _pPlayerOnRight() const { return _right.isPlayer; }
    bool _pPlayerOnLeftClose() const { return _left.isPlayer && _distToPlayer <= HORIZONTAL_DIFF_TO_CONSIDER_CLOSE; }
    bool _pPlayerOnRightClose() const { return _right.isPlayer && _distToPlayer <= HORIZONTAL_DIFF_TO_CONSIDER_CLOSE; }
    /// The gap when the player was last a neighbour.
    float _pDistToPlayer() const { return _distToPlayer; }

    void UpdateAvoidance(float destPosX);
    void ClearDataAboutOthers() { _left = _right = {}; }
    void BumpThrust(bool increase);
    /// Debug drawing.
    void Render() const;

private:
    struct Neighbour {
        bool IsWithin(float range) const { return bike && gap <= range; }

        engine::Ref<ActorLogicBike> bike;
        float gap = std::numeric_limits<float>::max();  // across the road
        bool isPlayer = false;
        bool isAvoided = false;
    };

    void Record(ActorLogicBike& other, float gap, bool isOnLeft);

    BrainBike* _ownerBrain;
    Neighbour _left;
    Neighbour _right;
    float _distToPlayer = 0;
};
