/// How a star or a mine flies; also its Messages component.
#pragma once

#include "actors/framework/ActorDataProject.h"
#include "actors/framework/ActorMessagesProject.h"

class ActorDataProjectile : public ActorDataProject {
public:
    static void Describe(engine::Type<ActorDataProjectile>& type);

    float _pSpeed() const { return _speed; }
    float _pAngularVelocity() const { return _angularVelocity; }
    float _pSpeedRotate() const { return _speedRotate; }
    bool _pMovesRelativeToPlayer() const { return _movesRelativeToBike; }

private:
    float _speed = 0;            // over the ground, so a star must be faster than the bikes
    float _angularVelocity = 0;  // of homing, in degrees per second; negative for none
    float _speedRotate = 0;      // of the spin, in degrees per second
    bool _movesRelativeToBike = false;
};

class ActorMessagesProjectile : public ActorMessagesProject {};
