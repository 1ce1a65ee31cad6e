/*
 * Turns the chosen part about its y axis, scaled by frame time, so that a full turn takes two
 * seconds at any frame rate.
 */
#include "actors/pickups/ActorVisualPickup.h"

#include "engine/reflection/Type.h"
#include "engine/scene/Time.h"

void ActorVisualPickup::Describe(engine::Type<ActorVisualPickup>& type) {
    type.Base<ActorVisualProject>().Field("_rotationPart", &ActorVisualPickup::_rotationPart);
}

void ActorVisualPickup::OnFrame() {
    ActorVisualProject::OnFrame();
    if (_rotationPart) _rotationPart->Rotate({0, SPEED_ROTATE * engine::Time::Delta(), 0});
}
