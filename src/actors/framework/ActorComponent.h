/// What an actor's Logic and Visual share: the object's pose, and the motion seen from frame to frame.
#pragma once

#include "actors/framework/ActorFwd.h"
#include "engine/scene/Component.h"

namespace TavrinActor {

class ActorComponent : public engine::Component {
public:
    virtual bool _pIsMoving() const;
    virtual float _pSpeed() const { return _speedCurrent; }
    virtual engine::Vector3 _pVelocity() const { return _actorVelocity; }

    virtual engine::Vector3 _pPosition() const { return Owner()->Position(); }
    virtual void _pPosition(engine::Vector3 value) { Owner()->SetPosition(value); }
    virtual engine::Vector3 _pForward() const { return Owner()->Forward(); }
    virtual void _pForward(engine::Vector3 value) { Owner()->SetForward(value); }
    virtual engine::Vector3 _pRight() const { return Owner()->Right(); }
    virtual void _pRight(engine::Vector3 value) { Owner()->SetRight(value); }
    virtual engine::Vector3 _pUp() const { return Owner()->Up(); }
    virtual void _pUp(engine::Vector3 value) { Owner()->SetUp(value); }

protected:
    /// Starts the measuring afresh in the first frame of a life.
    void HandleFirstUpdate();
    /// Keeps the last velocity while time stands still.
    void MeasureVelocity();
    void RememberPose();

    bool _firstUpdate = false;
    float _speedCurrent = 0;  // units per second
    engine::Vector3 _actorLastForward;
    engine::Vector3 _actorLastPos;
    engine::Vector3 _actorVelocity;
};

}  // namespace TavrinActor
