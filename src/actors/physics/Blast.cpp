/*
 * Throws bodies by changing their velocity directly, so the mass that BlastBody sets first does
 * not alter the throw.
 */
#include "actors/physics/Blast.h"

#include "core/defines/GlobalDefines.h"

using namespace engine;
using GameDefines::GlobalDefines;

void ThrowBody(Rigidbody& body, float up, float forward, float torque) {
    // The push is in world axes, but its point turns with the body.
    body.AddForceAtPosition({0, up, forward}, body.Owner()->TransformPoint(Vector3::Back()), ForceMode::VelocityChange);
    body.AddTorque(body.Owner()->Right() * torque, ForceMode::VelocityChange);
}

void BlastBody(Rigidbody& body, float forward) {
    body.SetMass(GlobalDefines::BLAST_MASS);
    body.SetDrag(GlobalDefines::BLAST_DRAG);
    body.SetAngularDrag(GlobalDefines::BLAST_DRAG);
    ThrowBody(body, GlobalDefines::BLAST_IMPULSE_UP, forward, GlobalDefines::BLAST_TORQUE);
}
