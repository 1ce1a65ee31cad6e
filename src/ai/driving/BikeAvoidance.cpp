/*
 * Records living bikes that ride near each other as left and right neighbours, then adjusts a
 * bike's thrust when a neighbour stands between it and its destination. The first UpdateAvoidance
 * call in a frame that gets past the owner and pause checks runs the shared pass over the bike
 * list, and later calls in that frame read its results. The frame number and the working list are
 * shared by all instances through Global.
 */
#include "ai/driving/BikeAvoidance.h"

#include "actors/bike/ActorDataBike.h"
#include "actors/bike/ActorLogicBike.h"
#include "ai/brains/BrainBike.h"
#include "debug/drawing/GizmosPlus.h"
#include "engine/base/Global.h"
#include "engine/render/Gizmos.h"
#include "engine/scene/Time.h"

using namespace engine;

namespace {

struct NeighbourPass {
    struct Rider {
        ActorLogicBike* bike;
        BikeAvoidance* avoidance;
        Vector3 position;
    };

    int _lastUpdateFrame = -1;
    std::vector<Rider> _living;  // kept for its storage
};

}  // namespace

void BikeAvoidance::UpdateNeighbours() {
    auto& [lastUpdateFrame, living] = Global<NeighbourPass>();
    lastUpdateFrame = Time::FrameCount();
    living.clear();
    for (const Ref<ActorLogicBike> bike : ActorDataBike::_pListActorLogicBikes()) {
        if (!bike) continue;
        BikeAvoidance* avoidance = bike->_pBrainBike() ? bike->_pBrainBike()->_pBikeAvoidance() : nullptr;
        // Wrecks are cleared as well, so they keep no neighbours from an earlier frame.
        if (avoidance) avoidance->ClearDataAboutOthers();
        // A wreck is nobody's neighbour, wherever it stands in the list.
        if (!bike->_pIsDead()) living.push_back({bike.Get(), avoidance, bike->_pPosition()});
    }

    for (auto a = living.begin(); a != living.end(); ++a) {
        if (!a->avoidance) continue;
        for (auto b = a + 1; b != living.end(); ++b) {
            const Vector3 offset = b->position - a->position;
            const float gap = std::abs(offset.x);
            const bool withPlayer = a->bike->_pIsPlayer() || b->bike->_pIsPlayer();
            // The wider limit holds when either of the two is the player: a gap of 15 counts with
            // the player, but not between two other bikes.
            if (gap >= (withPlayer ? HORIZONTAL_DIFF_TO_IGNORE_PLAYER : HORIZONTAL_DIFF_TO_IGNORE)) continue;
            if (std::abs(offset.y) >= HEIGHT_DIFF_TO_IGNORE || std::abs(offset.z) > LENGTH_BIKE_ESTIMATE) continue;
            a->avoidance->Record(*b->bike, gap, offset.x < 0);
            // The test is the reverse of the one above, zero included: at equal x, a has b on its
            // right and b has a on its left.
            if (b->avoidance) b->avoidance->Record(*a->bike, gap, offset.x >= 0);
        }
    }
}

void BikeAvoidance::Record(ActorLogicBike& other, float gap, bool isOnLeft) {
    Neighbour& side = isOnLeft ? _left : _right;
    // The nearest bike wins the side, and the first one met keeps it on a tie. An empty side holds
    // the largest float, so its first neighbour gets in.
    if (gap >= side.gap) return;
    side = {&other, gap, other._pIsPlayer()};
    if (side.isPlayer) _distToPlayer = gap;
}

int BikeAvoidance::_pSideWithClosestBike() const {
    if (_pBikeOnBothSides()) return _left.gap <= _right.gap ? -1 : 1;
    return _pBikeOnLeft() ? -1 : _pBikeOnRight() ? 1 : 0;
}

void BikeAvoidance::UpdateAvoidance(float destPosX) {
    const Ref<ActorLogicBase> owner = _ownerBrain->_pOwnerActor();
    if (!owner || owner->_pIsDead() || Time::Scale() == 0) return;
    // A second pass in the same frame would wipe the isAvoided marks that earlier calls have set.
    if (Global<NeighbourPass>()._lastUpdateFrame != Time::FrameCount()) UpdateNeighbours();

    const float ourX = owner->_pPosition().x;
    // Only the side towards the destination matters, and only within the distance still to cross.
    // From x = 2 to -4 that is 6, so a left neighbour with a gap of 5 is in the way and one with a
    // gap of 8 is not.
    Neighbour& inTheWay = ourX >= destPosX ? _left : _right;
    if (!inTheWay.IsWithin(std::abs(destPosX - ourX))) return;
    inTheWay.isAvoided = true;
    // Speeds up when the neighbour is behind, and slows down when it is ahead or level.
    BumpThrust(inTheWay.bike->_pPosition().z < _ownerBrain->_pOurPos().z);
}

void BikeAvoidance::BumpThrust(bool increase) {
    _ownerBrain->_pSteerVert(_ownerBrain->_pSteerVert() + (increase ? THRUST_BUMP : -THRUST_BUMP));
}

void BikeAvoidance::Render() const {
    const Ref<ActorLogicBase> owner = _ownerBrain->_pOwnerActor();
    if (!owner) return;
    for (const auto& [side, direction] : {std::pair{&_left, Vector3::Left()}, {&_right, Vector3::Right()}}) {
        if (owner->_pIsPlayer()) {
            Gizmos::SetColor(side->bike ? Color::Yellow() : Color::Green());
        } else {
            Gizmos::SetColor(!side->isAvoided ? Color::Green() : side->isPlayer ? Color::Yellow() : Color::Red());
        }
        GizmosPlus::DrawArc(owner->_pPosition(), direction, 90, 3.5f);
        if (side->isPlayer) {
            Gizmos::SetColor(Color::Cyan());
            GizmosPlus::DrawArc(owner->_pPosition(), direction, 90, 3.75f);
        }
    }
}
