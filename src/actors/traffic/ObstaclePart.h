/// A loose piece of an obstacle, which bikes knock aside.
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Component.h"

class ActorLogicObstacle;

class ObstaclePart : public engine::Component, public engine::ContactListener {
public:
    static constexpr float DISP_TO_TURN_OFF_SQRD = 2500;

    void _pOwner(engine::Ref<ActorLogicObstacle> owner) { _owner = owner; }
    void _pKnockbackFromPlayer(float impulse) { _knockBackFromPlayer = impulse; }

    void BlastAway();
    /// At rest in its place, with the mass and drags it was built with.
    void ResetToInitialPosition();

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnContactEnter(const engine::Contact& contact) override;

    float _initialMass = 1;
    float _initialDrag = 0;
    float _initialDragAngular = 0;
    float _knockBackFromPlayer = 0;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Vector3 _posAtStartLocal;
    engine::Quaternion _rotAtStartLocal;
    engine::Ref<ActorLogicObstacle> _owner;
};
