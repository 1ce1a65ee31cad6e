/*
 * Pushes bikes apart while they overlap the trigger, harder the more directly the other bike heads
 * for the owner. OnWake must run first, as it caches the owner and the radius figures used in each
 * push.
 */
#include "actors/physics/BikeDeflector.h"

#include "actors/bike/ActorLogicBike.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflection/Type.h"
#include "ride/tutorial/ControllerFtue.h"

using namespace engine;

void BikeDeflector::Describe(Type<BikeDeflector>& type) { type.Field("_impulseMax", &BikeDeflector::_impulseMax); }

void BikeDeflector::OnWake() {
    _collider = GetComponent<CapsuleCollider>();
    _owner = Owner()->GetComponentInParent<ActorLogicBike>();
    // A radius of zero would divide by zero; skipped, both figures stay 0 and so does the
    // strength.
    if (_collider && _collider->Radius() > 0) {
        _radiusSqrd = _collider->Radius() * _collider->Radius();
        _radiusSqrdInv = 1 / _radiusSqrd;
    }
    if (!_collider || !_owner) {
        Log::Warning("BIKE DEFLECTOR - no collider and/or owner found... reflector wont work.", this);
    }
    Owner()->SetLayer(GameDefines::GlobalDefines::LAYER_DEFLECTOR);
}

void BikeDeflector::OnTriggerStay(Ref<Collider> other) {
    if (!_owner || !other->AttachedBody() || ControllerFtue::_pFtueActive()) return;
    const auto bike = other->GetComponent<ActorLogicBike>();
    if (!bike || !bike->_pIsAlive()) return;

    const Vector3 offset = bike->_pTargetPos() - _owner->_pTargetPos();
    const Vector3 away = offset.Normalized();
    // The cosine of the heading towards the owner: 1 when head-on, 0 when crossing, negative when
    // leaving.
    const float approach = -Dot(away, bike->_pVelocity().Normalized());
    if (approach < 0) return;

    // With a radius of 2, a distance of 1 gives (4 - 1) * 0.25 = 0.75 of the full impulse.
    const float strength = approach * _impulseMax * std::abs((_radiusSqrd - offset.LengthSquared()) * _radiusSqrdInv);
    const Vector3 point = other->ClosestPointOnBounds(_owner->_pTargetPos());
    // The player's bike is not pushed: the owner takes the force instead, with the sign reversed.
    if (bike->_pIsPlayer()) {
        _owner->_pRigidbody()->AddForceAtPosition(away * strength, point);
    } else {
        other->AttachedBody()->AddForceAtPosition(away * -strength, point);
    }
}
