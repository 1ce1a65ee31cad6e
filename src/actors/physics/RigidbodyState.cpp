/*
 * Records a body's local pose and whether it slept, and can put both back later. Restore clears
 * the velocities before it sends the body to sleep.
 */
#include "actors/physics/RigidbodyState.h"

using namespace engine;

RigidbodyState::RigidbodyState(Ref<Rigidbody> rb)
    : _rb(rb), _pos(rb->Owner()->LocalPosition()), _rot(rb->Owner()->LocalRotation()), _sleep(rb->IsSleeping()) {}

void RigidbodyState::Restore() const {
    _rb->Owner()->SetLocalPosition(_pos);
    _rb->Owner()->SetLocalRotation(_rot);
    _rb->SetVelocity(Vector3::Zero());
    _rb->SetAngularVelocity(Vector3::Zero());
    if (_sleep) _rb->Sleep();
}
