/// Throws a body into a forward somersault.
#pragma once

#include "engine/physics/Rigidbody.h"

/// Changes of velocity: up and down the road, applied one unit behind the body, and about its own right axis.
void ThrowBody(engine::Rigidbody& body, float up, float forward, float torque);

/// Makes the body light, so that it cannot hold up the bike, and throws it.
void BlastBody(engine::Rigidbody& body, float forward);
