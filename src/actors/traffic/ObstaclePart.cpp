/*
 * Lets a loose part be knocked about and later restored to the state recorded in OnWake. Bike
 * contacts are reported to the owning obstacle, whose list of hurt bikes is shared by its parts,
 * so hitting several of them costs a bike damage once.
 */
#include "actors/traffic/ObstaclePart.h"

#include "actors/bike/ActorLogicBike.h"
#include "actors/physics/Blast.h"
#include "actors/traffic/ActorLogicObstacle.h"
#include "core/defines/GlobalDefines.h"

using namespace engine;

void ObstaclePart::OnWake() {
    _posAtStartLocal = Owner()->LocalPosition();
    _rotAtStartLocal = Owner()->LocalRotation();
    _rigidBody = GetComponent<Rigidbody>();
    if (!_rigidBody) return;
    _initialMass = _rigidBody->Mass();
    _initialDrag = _rigidBody->Drag();
    _initialDragAngular = _rigidBody->AngularDrag();
}

void ObstaclePart::ResetToInitialPosition() {
    Owner()->SetLocalPosition(_posAtStartLocal);
    Owner()->SetLocalRotation(_rotAtStartLocal);
    if (!_rigidBody) return;
    // A blast changes the mass, so it is restored along with the pose.
    _rigidBody->SetMass(_initialMass);
    _rigidBody->SetDrag(_initialDrag);
    _rigidBody->SetAngularDrag(_initialDragAngular);
    _rigidBody->SetVelocity(Vector3::Zero());
    _rigidBody->SetAngularVelocity(Vector3::Zero());
}

void ObstaclePart::OnFrame() {
    // 2500 is 50 units squared: a part moved by (30, 40, 0) is exactly there and stays on.
    // Switching off runs OnDisable, which already puts it back.
    if ((Owner()->LocalPosition() - _posAtStartLocal).LengthSquared() > DISP_TO_TURN_OFF_SQRD)
        Owner()->SetActive(false);
}

void ObstaclePart::OnDisable() { ResetToInitialPosition(); }

void ObstaclePart::OnContactEnter(const Contact& contact) {
    const auto bike = _owner && contact.object ? contact.object->GetComponent<ActorLogicBike>() : nullptr;
    if (!bike) return;
    _owner->RegisterActorCollision(bike, contact, contact.relativeVelocity);
    if (bike->_pIsPlayer() && _rigidBody) ActorLogicNpc::KnockAside(*_rigidBody, *bike, _knockBackFromPlayer);
}

void ObstaclePart::BlastAway() {
    if (_rigidBody) BlastBody(*_rigidBody, GameDefines::GlobalDefines::BLAST_IMPULSE_FORWARD);
}
